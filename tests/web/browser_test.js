// The web build in Debian's Chromium, headless, driven over the DevTools protocol
// as a player would drive it: the page served by scripts/web-serve.js, level 3's
// recorded solution drawn with mouse events in real time (a page's frames do not
// follow virtual time), the result line read from the page's console.
//   node browser_test.js level3 ROOT WEB_DIR OUT_DIR   3 stars, the line and water in the cup on a screenshot
//   node browser_test.js reload ROOT WEB_DIR OUT_DIR   the best stars are still there after a browser restart
//   node browser_test.js hidden ROOT WEB_DIR OUT_DIR   the sound stops while the tab is hidden, and goes on after
//   node browser_test.js damaged ROOT WEB_DIR OUT_DIR  a damaged store in the browser is reported once and read as empty
//   node browser_test.js budgets ROOT WEB_DIR OUT_DIR  the download as served, the time to the first
//                                                      level, the stress demo's frame times (a report)
// Exits 77 (skipped) where Chromium or the ws module is missing or Chromium cannot start.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const SKIP = 77;
const [mode, root, webDir, outDir] = process.argv.slice(2);
const children = [];
const temps = [];

function cleanUp() {
  // Chromium runs as a group of processes: the whole group goes.
  for (const child of children) {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch (e) {
      // already gone
    }
  }
  // Chromium's helpers may still be writing into its profile for a moment.
  for (const dir of temps) {
    try {
      fs.rmSync(dir, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch (e) {
      console.log(`browser_test: left ${dir}: ${e.message}`);
    }
  }
}
function finish(code, message) {
  if (message) console.log(message);
  cleanUp();
  process.exit(code);
}
process.on('uncaughtException', (e) => finish(1, `browser_test: ${e.stack || e}`));
process.on('unhandledRejection', (e) => finish(1, `browser_test: ${e.stack || e}`));

// npm's ws, or Debian's node-ws where NODE_PATH does not name its folder.
let WebSocket;
for (const name of ['ws', '/usr/share/nodejs/ws']) {
  try {
    WebSocket = require(name);
    break;
  } catch (e) {
    // the next one
  }
}
if (!WebSocket) finish(SKIP, 'skipped: no ws module for node (apt-get install node-ws, or npm install ws)');

function findChromium() {
  if (process.env.BRIMFUL_CHROMIUM) return process.env.BRIMFUL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // not this one
    }
  }
  return null;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A step that has not ended within `ms` fails the test, naming the step.
function within(ms, promise, what) {
  let timer;
  const late = new Promise((resolve) => {
    timer = setTimeout(() => finish(1, `browser_test: ${what} did not end within ${ms / 1000} s`), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// The first line a child prints that matches `pattern`, within `ms`.
function firstMatch(stream, pattern, ms) {
  return new Promise((resolve) => {
    let seen = '';
    const timer = setTimeout(() => resolve(null), ms);
    stream.on('data', (chunk) => {
      seen += chunk;
      const m = seen.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
  });
}

async function startServer() {
  const server = spawn(process.execPath, [path.join(root, 'scripts/web-serve.js'), webDir, '0'], { detached: true });
  children.push(server);
  const address = await firstMatch(server.stdout, /^(http:\/\/127\.0\.0\.1:\d+\/)$/m, 10000);
  if (!address) finish(1, 'browser_test: the server did not start');
  return address;
}

// A DevTools session on one page: send() returns the result, events go to listeners.
class Page {
  constructor(socket, sessionId) {
    this.socket = socket;
    this.sessionId = sessionId;
    this.lines = [];
    this.listeners = [];
  }
  send(method, params = {}) {
    return this.socket.call(method, params, this.sessionId);
  }
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.text} ${expression}`);
    return r.result.value;
  }
}

class Browser {
  static async launch(chromium, profile) {
    const args = [
      '--headless=new', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-quic', '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-back-forward-cache',
      `--user-data-dir=${profile}`, '--remote-debugging-port=0', `--window-size=${WIDTH},${HEIGHT}`, 'about:blank',
    ];
    // Chromium refuses to start as root with its sandbox on; the project's users are not root.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    children.push(child);
    const url = await firstMatch(child.stderr, /DevTools listening on (ws:\/\/\S+)/, 30000);
    if (!url) finish(SKIP, 'skipped: Chromium did not start');
    const browser = new Browser(child, url);
    await browser.connect();
    return browser;
  }
  constructor(child, url) {
    this.child = child;
    this.url = url;
    this.next = 1;
    this.pending = new Map();
    this.pages = new Map();
  }
  connect() {
    return new Promise((resolve, reject) => {
      this.ws = new WebSocket(this.url, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
      this.ws.on('open', resolve);
      this.ws.on('error', reject);
      this.ws.on('message', (data) => this.receive(JSON.parse(data.toString())));
    });
  }
  receive(message) {
    if (message.id) {
      const waiter = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    const page = this.pages.get(message.sessionId);
    if (!page) return;
    if (message.method === 'Runtime.consoleAPICalled') {
      const text = message.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
      page.lines.push(text);
      if (process.env.BRIMFUL_WEB_VERBOSE) console.log(`page: ${text}`);
    }
    if (message.method === 'Runtime.exceptionThrown') page.lines.push(`exception: ${message.params.exceptionDetails.text}`);
  }
  call(method, params, sessionId) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.ws.send(JSON.stringify(message));
    });
  }
  async open(width, height) {
    const { targetId } = await this.call('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.call('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    this.pages.set(sessionId, page);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    return page;
  }
  async close() {
    try {
      await Promise.race([this.call('Browser.close', {}), sleep(5000)]);
    } catch (e) {
      // it may go before it answers
    }
    await Promise.race([new Promise((r) => this.child.once('exit', r)), sleep(5000)]);
  }
}

// The page's size: a phone's portrait shape, or BRIMFUL_WEB_VIEWPORT=WxH (any
// shape: the game letterboxes itself, and the touches go through the same letterbox).
const [WIDTH, HEIGHT] = (process.env.BRIMFUL_WEB_VIEWPORT || '540x1170').split('x').map(Number);

// Opens the page; resolves with the milliseconds until the game's frames run.
// The page counts the game's frames from then on (window.brimfulFrames).
async function openGame(page, address, args) {
  const started = Date.now();
  await page.send('Page.navigate', { url: `${address}index.html${args ? `?args=${encodeURIComponent(args)}` : ''}` });
  const ok = await page.evaluate(`new Promise((resolve) => {
    const until = performance.now() + 30000;
    const look = () => {
      if (typeof Module !== 'undefined' && Module.brimfulRun) {
        window.brimfulFrames = 0;
        Module.postMainLoop = () => { ++window.brimfulFrames; };
        if (${!!process.env.BRIMFUL_WEB_VERBOSE}) for (const t of ['mousedown', 'mouseup', 'mousemove'])
          window.addEventListener(t, (e) => console.log('dom ' + t + ' ' + e.clientX + ' ' + e.clientY + ' buttons ' + e.buttons + ' frame ' + window.brimfulFrames + ' target ' + e.target.id), true);
        resolve(true);
      } else if (performance.now() > until) resolve(false);
      else setTimeout(look, 2);
    };
    look();
  })`);
  if (!ok) finish(1, `browser_test: the game did not start in the page\n${page.lines.join('\n')}`);
  return Date.now() - started;
}

// Resolves once the game has run `frame` frames since it started.
function untilFrame(page, frame) {
  return page.evaluate(`new Promise((resolve) => {
    const look = () => (window.brimfulFrames >= ${frame} ? resolve(window.brimfulFrames) : setTimeout(look, 1));
    look();
  })`);
}

// The page's result line (the same JSON line a desktop run prints).
async function summary(page) {
  const before = page.lines.length;
  await page.evaluate('Module._brimful_summary(Module.brimfulRun), 0');
  for (let i = 0; i < 100; ++i) {
    const line = page.lines.slice(before).find((l) => l.startsWith('{"scene"'));
    if (line) return JSON.parse(line);
    await sleep(10);
  }
  finish(1, 'browser_test: the page printed no result line');
}

// The solution's touches as mouse events at their frames,
// from logical 1080 x 2340 pixels (y up) into the page through the letterbox.
async function playSolution(page, file) {
  const solution = JSON.parse(fs.readFileSync(file, 'utf8'));
  const scale = Math.min(WIDTH / 1080, HEIGHT / 2340);
  const ox = (WIDTH - 1080 * scale) / 2;
  const oy = (HEIGHT - 2340 * scale) / 2;
  const events = [];
  for (const stroke of solution.strokes) {
    const step = stroke.framesPerPoint || 1;
    // A mouse comes to the point before it presses there (SDL takes a press's
    // position from the moves before it).
    const [fx, fy] = stroke.points[0];
    events.push({ frame: stroke.start - 1, type: 'mouseMoved', up: true, x: ox + fx * scale, y: oy + (2340 - fy) * scale });
    stroke.points.forEach(([x, y], i) => {
      events.push({
        frame: stroke.start + i * step,
        type: i === 0 ? 'mousePressed' : 'mouseMoved',
        x: ox + x * scale,
        y: oy + (2340 - y) * scale,
      });
    });
    const [lx, ly] = stroke.points[stroke.points.length - 1];
    events.push({ frame: stroke.start + stroke.points.length * step, type: 'mouseReleased', x: ox + lx * scale, y: oy + (2340 - ly) * scale });
  }
  events.sort((a, b) => a.frame - b.frame);
  // Each touch goes in at its frame of the game, not of the clock: a busy machine
  // slows the page's frames, and the recording is by frame.
  for (const e of events) {
    await untilFrame(page, e.frame);
    await page.send('Input.dispatchMouseEvent', {
      type: e.type, x: e.x, y: e.y, button: e.up ? 'none' : 'left', buttons: e.up || e.type === 'mouseReleased' ? 0 : 1,
      clickCount: e.up ? 0 : 1,
    });
  }
  return solution;
}

// Waits until the count of collected balls and the stars have not changed for
// 150 of the game's frames (at most 60 s).
async function settle(page) {
  let last = await summary(page);
  let since = last.frames;
  const until = Date.now() + 60000;
  while (Date.now() < until && last.frames - since < 150) {
    await sleep(250);
    const now = await summary(page);
    if (now.collected !== last.collected || now.stars !== last.stars) since = now.frames;
    last = now;
  }
  return last;
}

// PNG to RGB rows (8-bit RGB or RGBA, as Chromium writes them).
function readPng(buffer) {
  let pos = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const kind = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 2 ? 3 : 4;
    } else if (kind === 'IDAT') idat.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = [];
  let prev = Buffer.alloc(stride);
  for (let y = 0, i = 0; y < height; ++y) {
    const filter = raw[i];
    const line = Buffer.from(raw.subarray(i + 1, i + 1 + stride));
    i += 1 + stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = prev[x];
      const c = x >= channels ? prev[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + add) & 255;
    }
    rows.push(line);
    prev = line;
  }
  return { width, height, pixel: (x, y) => [0, 1, 2].map((k) => rows[y][x * channels + k]) };
}

// The line along the first stroke and water-blue balls in the cup around its end.
function checkScreenshot(png, solution) {
  const image = readPng(png);
  const scale = Math.min(image.width / 1080, image.height / 2340);
  const ox = (image.width - 1080 * scale) / 2;
  const oy = (image.height - 2340 * scale) / 2;
  const at = (lx, ly) => [Math.round(ox + lx * scale), Math.round(oy + (2340 - ly) * scale)];
  const inside = (x, y) => x >= 0 && y >= 0 && x < image.width && y < image.height;
  const stroke = solution.strokes[0].points;
  const middle = stroke.slice(5, -5);
  let onLine = 0;
  for (const [lx, ly] of middle) {
    const [x, y] = at(lx, ly);
    let found = false;
    for (let dx = -2; dx <= 2 && !found; ++dx)
      for (let dy = -2; dy <= 2 && !found; ++dy)
        if (inside(x + dx, y + dy) && Math.min(...image.pixel(x + dx, y + dy)) > 215) found = true;
    if (found) ++onLine;
  }
  const [ex, ey] = stroke[stroke.length - 1];
  let blue = 0;
  for (let lx = ex - 200; lx < ex + 200; lx += 4)
    for (let ly = ey - 250; ly < ey + 150; ly += 4) {
      const [x, y] = at(lx, ly);
      if (!inside(x, y)) continue;
      const [r, g, b] = image.pixel(x, y);
      if (b > 200 && g > 120 && g < 200 && r < 110) ++blue;
    }
  return { onLine, of: middle.length, blue };
}

async function playLevel3(browser, address) {
  const page = await browser.open(WIDTH, HEIGHT);
  const playable = await openGame(page, address, `--scene 3${process.env.BRIMFUL_WEB_VERBOSE ? ' --verbose' : ''}`);
  console.log(`level 3 playable ${playable} ms after the page was asked for`);
  const solution = await playSolution(page, path.join(root, 'assets/solutions/003.json'));
  const result = await settle(page);
  console.log(`result: ${JSON.stringify(result)}`);
  return { page, result, solution };
}

async function main() {
  const chromium = findChromium();
  if (!chromium) finish(SKIP, 'skipped: no chromium on PATH (apt-get install chromium, or set BRIMFUL_CHROMIUM)');
  for (const file of ['index.html', 'brimful.js', 'brimful.wasm', 'brimful.data'])
    if (!fs.existsSync(path.join(webDir, file))) finish(1, `browser_test: ${webDir}/${file} is missing: run scripts/web`);
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brimful-chromium-'));
  temps.push(profile);
  const address = await startServer();
  let browser = await Browser.launch(chromium, profile);

  if (mode === 'level3') {
    const { page, result, solution } = await playLevel3(browser, address);
    const shot = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
    fs.writeFileSync(path.join(outDir, 'web-level3.png'), shot);
    console.log(`screenshot: ${path.join(outDir, 'web-level3.png')}`);
    if (result.scene !== 'level_003' || result.total <= 0) finish(1, 'browser_test: not level 3, or no balls');
    if (result.stars !== 3) finish(1, `browser_test: level 3 ended with ${result.stars} stars, not 3`);
    const seen = checkScreenshot(shot, solution);
    console.log(`screenshot: the line at ${seen.onLine} of ${seen.of} points, ${seen.blue} water-blue samples in the cup`);
    if (seen.onLine < seen.of * 0.8) finish(1, 'browser_test: the drawn line is not on the screenshot');
    if (seen.blue < 60) finish(1, 'browser_test: no water in the cup on the screenshot');
    finish(0, 'level 3 played in Chromium: 3 stars, the line and the water on the screenshot');
  }

  if (mode === 'reload') {
    const { page, result } = await playLevel3(browser, address);
    if (result.stars !== 3) finish(1, `browser_test: level 3 ended with ${result.stars} stars, not 3`);
    // The write-back after the save is under way; leaving the page writes back once more.
    await sleep(1000);
    await page.send('Page.navigate', { url: 'about:blank' });
    await sleep(500);
    await browser.close();
    browser = await Browser.launch(chromium, profile);
    const again = await browser.open(WIDTH, HEIGHT);
    await openGame(again, address, '');
    const prefs = await again.evaluate(
      "JSON.parse(FS.readFile('/home/web_user/.local/share/brimful/prefs.json', { encoding: 'utf8' }))");
    const kept = prefs.ints && prefs.ints.BestStars_003;
    console.log(`after a browser restart: BestStars_003 = ${kept}`);
    if (kept !== 3) finish(1, 'browser_test: the best stars of level 3 were not kept');
    finish(0, 'the best stars survived a browser restart');
  }

  if (mode === 'hidden') {
    // Another tab brought to the front of the same window hides the game's tab, as a player switching tabs does.
    const page = await browser.open(WIDTH, HEIGHT);
    await openGame(page, address, '--scene 3');
    const sound = () => page.evaluate(`(() => {
      const c = Module.SDL2 && Module.SDL2.audioContext;
      return { visibility: document.visibilityState, state: c ? c.state : 'none', time: c ? c.currentTime : 0, frames: window.brimfulFrames };
    })()`);
    // The sound is running, and its clock moving, while the tab is shown (at most 10 s to start).
    const playing = async (what) => {
      let first = await sound();
      for (let i = 0; i < 100 && first.state !== 'running'; ++i) {
        await sleep(100);
        first = await sound();
      }
      await sleep(400);
      const then = await sound();
      console.log(`${what}: ${JSON.stringify(then)}`);
      if (then.state !== 'running' || then.time <= first.time) finish(1, `browser_test: no sound is playing ${what}`);
      if (then.frames <= first.frames) finish(1, `browser_test: the game does not run ${what}`);
    };
    await playing('with the tab shown');
    const { targetId } = await browser.call('Target.createTarget', { url: 'about:blank', newWindow: false });
    await browser.call('Target.activateTarget', { targetId });
    await sleep(500);
    const hidden = await sound();
    await sleep(500);
    const later = await sound();
    console.log(`with the tab hidden: ${JSON.stringify(later)}`);
    if (later.visibility !== 'hidden') finish(SKIP, 'skipped: this Chromium does not hide a tab behind another');
    if (later.state !== 'suspended' || later.time !== hidden.time) finish(1, 'browser_test: the sound goes on with the tab hidden');
    await page.send('Page.bringToFront');
    await playing('with the tab shown again');
    finish(0, 'the sound paused with the tab hidden and went on when it was shown again');
  }

  if (mode === 'damaged') {
    // Each store is written while the game is kept out of the page (its script blocked), then the game opens it.
    const dataFolder = '/home/web_user/.local/share/brimful';
    const page = await browser.open(WIDTH, HEIGHT);
    await page.send('Network.enable');
    const file = 0o100666;
    const folder = 0o40777;
    const cases = [
      {
        what: 'a damaged preferences file',
        records: [{ path: 'prefs.json', mode: file, text: '{"ints": {"BestStars_003": 3' }],
        report: /Preferences file \S*prefs\.json is damaged/,
        // As on the desktop: moved aside where a player can still look at it.
        check: `FS.readdir('${dataFolder}').some((n) => n.startsWith('prefs.json.damaged'))`,
      },
      {
        what: 'a record that is no file or folder',
        records: [
          { path: 'saves', mode: folder },
          { path: 'saves/kept.txt', mode: file, text: 'kept' },
          { path: 'zz', mode: 0, text: 'what' },
        ],
        report: /the saves kept in this browser are damaged/,
        // Read as empty: nothing of the damaged store is left in the game's folder.
        check: `!FS.analyzePath('${dataFolder}/saves/kept.txt').exists`,
      },
      {
        what: 'a store without its files',
        records: null,
        report: /the saves kept in this browser are damaged/,
        check: 'true',
      },
    ];
    const reports = (lines) => lines.filter((l) => /damaged|could not keep the saves/.test(l));
    for (const c of cases) {
      // The game's page goes first, so nothing holds the store open.
      await page.send('Page.navigate', { url: 'about:blank' });
      await page.send('Network.setBlockedURLs', { urls: ['*brimful.js'] });
      await page.send('Page.navigate', { url: `${address}index.html` });
      await within(30000, page.evaluate(`new Promise((resolve, reject) => {
        const name = '${dataFolder}';
        const gone = indexedDB.deleteDatabase(name);
        gone.onerror = () => reject(gone.error);
        gone.onblocked = () => console.log('the store is held open elsewhere: waiting');
        gone.onsuccess = () => {
          const open = indexedDB.open(name, 21);
          const records = ${JSON.stringify(c.records)};
          open.onupgradeneeded = () => {
            if (records) open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
          };
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const db = open.result;
            if (!records) return db.close(), resolve(true);
            const t = db.transaction(['FILE_DATA'], 'readwrite');
            for (const r of records) {
              const entry = { timestamp: new Date(), mode: r.mode };
              if (r.text !== undefined) entry.contents = new TextEncoder().encode(r.text);
              t.objectStore('FILE_DATA').put(entry, name + '/' + r.path);
            }
            t.oncomplete = () => { db.close(); resolve(true); };
            t.onerror = () => reject(t.error);
          };
        };
      })`), `writing ${c.what}`);
      await page.send('Network.setBlockedURLs', { urls: [] });
      const before = page.lines.length;
      await openGame(page, address, '');
      await within(30000, untilFrame(page, 30), `the game's frames after ${c.what}`);
      const said = reports(page.lines.slice(before));
      console.log(`${c.what}: ${JSON.stringify(said)}`);
      if (said.length !== 1 || !c.report.test(said[0])) finish(1, `browser_test: ${c.what} was not reported once`);
      if (!(await page.evaluate(c.check))) finish(1, `browser_test: ${c.what} was not read as the desktop reads it`);
      // The next write-back leaves a sound store: the game opens it again without a word.
      await within(30000, page.evaluate('new Promise((resolve) => { Module.onBrimfulSaved = resolve; Module.brimfulWriteBack(); })'),
        `the write-back after ${c.what}`);
      const again = page.lines.length;
      await openGame(page, address, '');
      await within(30000, untilFrame(page, 30), `the game's frames on reopening after ${c.what}`);
      const second = reports(page.lines.slice(again));
      if (second.length) finish(1, `browser_test: after ${c.what} the store stayed damaged: ${second.join(' / ')}`);
    }
    finish(0, 'each damaged store was reported once, read as empty and made sound again');
  }

  if (mode === 'budgets') {
    // What a browser downloads, compressed as the server sends it.
    let served = 0;
    for (const file of ['index.html', 'brimful.js', 'brimful.wasm', 'brimful.data']) {
      const response = await fetch(address + file, { headers: { 'Accept-Encoding': 'gzip' } });
      served += Number(response.headers.get('content-length'));
      await response.arrayBuffer();
    }
    console.log(`download as served: ${(served / 1048576).toFixed(2)} MiB`);
    const page = await browser.open(WIDTH, HEIGHT);
    console.log(`level 3 (?args=--scene 3) playable after ${await openGame(page, address, '--scene 3')} ms`);
    // From the logo, as a new player starts: until the first level's scene runs.
    await page.send('Page.navigate', { url: 'about:blank' });
    const started = Date.now();
    await openGame(page, address, '');
    let scene = '';
    while (!scene.startsWith('level_') && Date.now() - started < 30000) {
      scene = (await summary(page)).scene;
      if (!scene.startsWith('level_')) await sleep(20);
    }
    console.log(`from the logo to the first level (${scene}): ${Date.now() - started} ms`);
    await openGame(page, address, '--demo stress');
    await sleep(2000);
    const times = await page.evaluate(`new Promise((resolve) => {
      const work = [], gaps = [];
      let start = 0, last = 0;
      Module.preMainLoop = () => { start = performance.now(); if (last) gaps.push(start - last); last = start; };
      Module.postMainLoop = () => { work.push(performance.now() - start); };
      setTimeout(() => resolve({ work, gaps }), 5000);
    })`);
    const stats = (list) => {
      const sorted = [...list].sort((a, b) => a - b);
      const mean = list.reduce((a, b) => a + b, 0) / list.length;
      return `mean ${mean.toFixed(2)} ms, median ${sorted[sorted.length >> 1].toFixed(2)} ms, 95th ${sorted[Math.floor(sorted.length * 0.95)].toFixed(2)} ms`;
    };
    const drawing = await page.evaluate(
      "typeof CanvasRenderingContext2D !== 'undefined' && Module.ctx instanceof CanvasRenderingContext2D ? 'SDL software renderer, 2D canvas' : 'WebGL'");
    console.log(`stress demo (${drawing}): ${times.gaps.length} frames in 5 s (${(times.gaps.length / 5).toFixed(1)} a second)`);
    console.log(`  frame to frame: ${stats(times.gaps)}`);
    console.log(`  the game's work in a frame: ${stats(times.work)}`);
    finish(0);
  }
  finish(2, `usage: browser_test.js level3|reload|hidden|damaged|budgets ROOT WEB_DIR OUT_DIR`);
}

main();
