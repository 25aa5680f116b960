// The page served from this machine only (127.0.0.1) by a plain static server that does not compress (as many
// hosts do not), for the browser checks. It counts what it sends and what it was asked for, can cut a response off
// half-way once, and can go offline (every request for the page's files then fails as on a lost connection).
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
               '.json': 'application/json', '.webmanifest': 'application/manifest+json'};

// A fresh record of the traffic, which several servers may share.
const newTraffic = () => ({
  sentBytes: 0,
  missing: [],         // what the page asked for and the server does not have
  requests: {},        // path -> times asked for
  cutOnce: new Set(),  // paths whose next response is cut off half-way
  offline: false,
});

// Serves pageDir ('/' is its index.html, '/reference.png' the reference picture); files that overlay holds are
// taken from there instead.
function pageServer(pageDir, reference, traffic = newTraffic(), overlay = null) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(request.url.split('?')[0]);
    // Offline the checks' own reference picture still comes: it is not the game's.
    if (traffic.offline && name !== '/reference.png') return request.socket.destroy();
    traffic.requests[name] = (traffic.requests[name] || 0) + 1;
    const inOverlay = overlay && name !== '/' && fs.existsSync(path.join(overlay, path.normalize(name)));
    const file = name === '/' ? path.join(pageDir, 'index.html') :
                 name === '/reference.png' ? reference : path.join(inOverlay ? overlay : pageDir, path.normalize(name));
    fs.readFile(file, (error, data) => {
      if (error) {
        traffic.missing.push(name);
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                               'Content-Length': data.length, 'Cache-Control': 'no-cache'});
      if (traffic.cutOnce.delete(name)) {
        const half = data.subarray(0, data.length >> 1);
        traffic.sentBytes += half.length;
        response.write(half, () => setTimeout(() => response.destroy(), 50));
        return;
      }
      traffic.sentBytes += data.length;
      response.end(data);
    });
  });
  server.traffic = traffic;
  // Listens on a free port of 127.0.0.1; the page's address.
  server.start = () => new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve(`http://127.0.0.1:${server.address().port}/`)));
  return server;
}

module.exports = {pageServer, newTraffic};
