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
  // The file system's own errors carry only their number.
  const describe = (err) => (err && err.errno !== undefined ? 'file system error ' + err.errno : String(err));
  let writing = false;
  let again = false;
  let lastWriteOk = true;
  // The game's frames run while a write-back waits for the browser, so a file
  // it listed may be gone (renamed into place) by the time it is read: a failed
  // write-back is tried once more before it is reported.
  function writeBack(retry) {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err && !retry) return writeBack(true);
      // Said once, not at every save, until a write-back succeeds again.
      if (err && lastWriteOk) console.warn('brimful: could not keep the saves in this browser: ' + describe(err));
      lastWriteOk = !err;
      if (Module.onBrimfulSaved) Module.onBrimfulSaved(err);
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  Module.brimfulWriteBack = () => writeBack();
  const inData = (path) => typeof path === 'string' && path.startsWith(dataFolder + '/');
  let queued = false;
  let watching = true;
  function changed(path) {
    if (!watching || !inData(path) || queued) return;
    // One write-back for all the changes of one frame (a save is a write and a rename).
    queued = true;
    setTimeout(function () {
      queued = false;
      writeBack();
    }, 0);
  }

  // What a store that failed to load left half-loaded.
  function emptyFolder(folder) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      if (FS.isDir(FS.lstat(path).mode)) {
        emptyFolder(path);
        FS.rmdir(path);
      } else {
        FS.unlink(path);
      }
    }
  }
  // IDBFS names its database after the folder it is mounted at.
  function clearStore(name, then) {
    let called = false;
    const done = () => {
      if (!called) then();
      called = true;
    };
    const open = IDBFS.dbs[name];
    if (open) open.close();
    delete IDBFS.dbs[name];
    let request;
    try {
      request = IDBFS.indexedDB().deleteDatabase(name);
    } catch (e) {
      console.warn('brimful: could not clear the damaged saves: ' + e);
      return done();
    }
    request.onsuccess = () => done();
    request.onerror = () => {
      console.warn('brimful: could not clear the damaged saves: ' + request.error);
      done();
    };
    // Another tab of the game holds it open: it goes once that one closes.
    request.onblocked = () => done();
  }

  // Whether this browser draws WebGL on a graphics card: it refuses a context
  // that asks for no "major performance caveat" when it would rasterise in software.
  function fastWebGl() {
    if (typeof document === 'undefined') return false;
    const gl = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
    if (!gl) return false;
    // Chromium started with SwiftShader allowed gives one anyway, and names it.
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    const lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return !/swiftshader|llvmpipe|softpipe|software/i.test(name);
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    ENV.BRIMFUL_ASSETS = '/assets';
    // Where WebGL would be drawn on the CPU (no graphics card: SwiftShader, as
    // headless Chromium has), SDL's own software renderer into a 2D canvas is
    // several times quicker: no emulated GPU, and no read-back of every frame.
    if (!ENV.SDL_RENDER_DRIVER && !fastWebGl()) ENV.SDL_RENDER_DRIVER = 'software';
    FS.mkdirTree(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    // The game does not start before its saves are there. A store that cannot
    // be read whole is reported once and the game starts empty, as with a
    // damaged preferences file on the desktop. What it held cannot be read, so
    // it is cleared: the next write-back makes a sound store of the game's own.
    addRunDependency('brimful-saves');
    // What the load writes is no change to write back (a write-back under way
    // while a failed store is cleared would be left waiting on it).
    watching = false;
    FS.syncfs(true, function (err) {
      if (!err) {
        watching = true;
        return removeRunDependency('brimful-saves');
      }
      console.warn('brimful: the saves kept in this browser are damaged (' + describe(err) + '); starting empty');
      // Once cleared, no load of the failed one is still under way.
      clearStore(dataFolder, function () {
        emptyFolder(dataFolder);
        watching = true;
        removeRunDependency('brimful-saves');
      });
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
    if (typeof addEventListener === 'function') addEventListener('pagehide', () => writeBack());
  });
})();
