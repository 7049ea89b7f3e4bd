// Serves the page that scripts/web built, on 127.0.0.1 only, compressed as a
// web server would, and prints its address on the first line.
//   node scripts/web-serve.js DIR PORT        (PORT 0 picks a free one)
// Only the page's own files are served: no other file of the folder is reachable.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const [dir, portText] = process.argv.slice(2);
const types = {
  'index.html': 'text/html; charset=utf-8',
  'brimful.js': 'text/javascript; charset=utf-8',
  'brimful.wasm': 'application/wasm',
  'brimful.data': 'application/octet-stream',
};

// Read and compressed once, when first asked for, and again when the file changes.
const cache = new Map();
function load(name) {
  const file = path.join(dir, name);
  const stat = fs.statSync(file);
  const hit = cache.get(name);
  if (hit && hit.mtimeMs === stat.mtimeMs && hit.size === stat.size) return hit;
  const body = fs.readFileSync(file);
  const entry = { mtimeMs: stat.mtimeMs, size: stat.size, body, gzip: zlib.gzipSync(body, { level: 9 }) };
  cache.set(name, entry);
  return entry;
}

const server = http.createServer((req, res) => {
  let name = new URL(req.url, 'http://localhost').pathname.replace(/^\/+/, '');
  if (name === '') name = 'index.html';
  if (!Object.hasOwn(types, name) || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found\n');
    return;
  }
  let entry;
  try {
    entry = load(name);
  } catch (e) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not built: run scripts/web\n');
    return;
  }
  const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  const body = gzip ? entry.gzip : entry.body;
  const headers = { 'Content-Type': types[name], 'Content-Length': body.length, 'Cache-Control': 'no-cache' };
  if (gzip) headers['Content-Encoding'] = 'gzip';
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});

server.on('error', (e) => {
  console.error(`web: cannot serve on 127.0.0.1:${portText}: ${e.message}`);
  process.exit(1);
});
server.listen(Number(portText), '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
