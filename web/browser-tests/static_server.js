// A static file server for a built site folder, on the loopback address only, over sirv: it
// streams each file, answers with the precompressed NAME.br or NAME.gz beside a file when the
// request's Accept-Encoding allows (a release folder holds them), and serves nothing above
// the folder. Links are followed only while they stay inside: a request that any file sirv
// could answer it with resolves outside the folder is refused before sirv sees it.
import { createServer } from 'node:http';
import { realpathSync } from 'node:fs';
import path from 'node:path';
import sirv from 'sirv';

// sirv names no type for these.
const TYPES = { '.data': 'application/octet-stream' };

// The request's path as sirv reads it.
function requestPath(url) {
  const pathname = url.split('?')[0];
  try {
    return pathname.includes('%') ? decodeURI(pathname) : pathname;
  } catch {
    return pathname;
  }
}

// The files sirv may answer a path with: the path or its index.html, as it is, .br or .gz.
function candidates(root, urlPath) {
  const base = urlPath.replace(/\/+$/, '');
  const files = [];
  for (const stem of [base, `${base}/index`]) {
    for (const ending of ['', '.html']) {
      for (const encoding of ['', '.br', '.gz']) {
        files.push(path.join(root, stem + ending + encoding));
      }
    }
  }
  return files;
}

function resolvesInside(realRoot, file) {
  let real;
  try {
    real = realpathSync(file);
  } catch {
    return true; // missing (or a broken link): nothing to serve from it
  }
  return real === realRoot || real.startsWith(realRoot + path.sep);
}

// Whether every file the request could be answered with stays inside the folder.
function staysInside(realRoot, url) {
  return candidates(realRoot, requestPath(url)).every((file) => resolvesInside(realRoot, file));
}

// Resolves to { url, close } once listening on a free port of 127.0.0.1.
export function serveFolder(root) {
  const realRoot = realpathSync(path.resolve(root));
  const files = sirv(realRoot, {
    dev: true, // each request looks at the folder as it is now
    etag: true, // with Cache-Control: no-cache, as HOSTING.md asks
    extensions: ['html'],
    brotli: true,
    gzip: true,
    setHeaders: (response, pathname) => {
      const type = TYPES[path.extname(pathname)];
      if (type) response.setHeader('Content-Type', type);
    },
  });
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    } else if (!staysInside(realRoot, request.url)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    } else {
      files(request, response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        address: server.address().address,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}
