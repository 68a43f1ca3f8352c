// Serves the browser build on this machine: node serve.mjs BUILD_DIR [PORT]
// Threads in a page need cross-origin isolation, so every answer carries the two headers that give it.
// Files are sent gzip-compressed when the browser takes it (compressed once, kept beside the build).
import { createServer } from 'node:http';
import { createReadStream, existsSync, statSync, writeFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};
const kCompressed = new Set(['.html', '.js', '.wasm', '.data']);

// The compressed copy of a file, made again when the file is newer.
async function gzipped(path) {
  const packed = path + '.gz';
  if (!existsSync(packed) || statSync(packed).mtimeMs < statSync(path).mtimeMs) {
    writeFileSync(packed, gzipSync(await readFile(path), { level: 6 }));
  }
  return packed;
}

export function startServer(root, port = 8080, host = '127.0.0.1') {
  const server = createServer(async (request, response) => {
    const headers = {
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cache-Control': 'no-cache',
    };
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400, headers).end();
      return;
    }
    if (name === '/') name = '/brindlewick.html';
    // Only files inside the build folder, never a path that climbs out of it.
    const path = normalize(join(root, name));
    if (!path.startsWith(normalize(root) + sep) || !existsSync(path) || !statSync(path).isFile()) {
      response.writeHead(404, headers).end('not found');
      return;
    }
    const type = extname(path);
    headers['Content-Type'] = kTypes[type] || 'application/octet-stream';
    let file = path;
    if (kCompressed.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      file = await gzipped(path);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = statSync(file).size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  const server = await startServer(root, port);
  console.log(`Brindlewick is served at http://localhost:${server.address().port}/ (Ctrl-C stops)`);
}
