// The node build runs like the desktop program: its environment (HOME,
// XDG_DATA_HOME, BRIMFUL_ASSETS) is the caller's, and it sees the real files.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  Object.keys(process.env).forEach(function (name) {
    ENV[name] = process.env[name];
  });
});
