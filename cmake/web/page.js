// Runs in the page before the game's main (emscripten's --pre-js).
//  - The command line comes from the address: index.html?args=--scene%203
//  - The assets are packed at /assets; the data folder, where the game keeps its
//    preferences and saves, lives in the browser's IndexedDB (IDBFS): it is
//    loaded before main and written back after every change and on pagehide.
//  - Module.print gets each line the game writes to its standard output.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  const params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  const args = (params.get('args') || '').trim();
  if (args) Module.arguments = args.split(/\s+/);

  const dataFolder = '/home/web_user/.local/share/brimful';
  let writing = false;
  let again = false;
  function writeBack() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('brimful: could not keep the saves in this browser: ' + err);
      if (Module.onBrimfulSaved) Module.onBrimfulSaved(err);
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  Module.brimfulWriteBack = writeBack;
  const inData = (path) => typeof path === 'string' && path.startsWith(dataFolder + '/');
  let queued = false;
  function changed(path) {
    if (!inData(path) || queued) return;
    // One write-back for all the changes of one frame (a save is a write and a rename).
    queued = true;
    setTimeout(function () {
      queued = false;
      writeBack();
    }, 0);
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    ENV.BRIMFUL_ASSETS = '/assets';
    FS.mkdirTree(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    // The game does not start before its saves are there. A store the browser
    // cannot open starts empty, as a missing data folder does on the desktop.
    addRunDependency('brimful-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('brimful: no saves from this browser (' + err + '); starting afresh');
      removeRunDependency('brimful-saves');
    });
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const r = rename.apply(this, arguments);
      changed(to);
      return r;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const written = stream && (stream.flags & 3) !== 0;  // opened for writing
      const path = stream && stream.path;
      const r = close.apply(this, arguments);
      if (written) changed(path);
      return r;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const r = unlink.apply(this, arguments);
      changed(path);
      return r;
    };
    if (typeof addEventListener === 'function') addEventListener('pagehide', writeBack);
  });
})();
