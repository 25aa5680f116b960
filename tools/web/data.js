// The program and the game data, downloaded by the page itself (tools/web/shell.html): both come gzip-compressed
// inside the page's own files (tools/web/pack_page.py), so the download is small on any static host, and are
// unpacked by the browser's own decoder. The program and the first pack (the font and what the opening's first
// screens need) come before the start; the second pack streams in behind, each file written as soon as it has
// arrived, and the game waits for one it asks for before (Module.dataPending, src/platform/os/start_web.cpp).
// The program is compiled as it arrives, so the start cover waits for the download and little else.
// A download that fails is tried again twice, then the page offers a button to try once more.
(function() {
  var pending = {};        // path -> true while the file is on its way
  var ready = [];          // files arrived before the file system is ready
  var fileSystemReady = false;
  var firstArrived = null; // a promise of the first pack's files

  Module.dataPending = function(path) { return pending[path] === true; };
  Module.downloaded = {bytes: 0, beforeStart: 0};

  function writeFile(path, bytes) {
    if (!fileSystemReady) return ready.push([path, bytes]);
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes, {canOwn: true});
    delete pending[path];
  }

  // The build's files for the service worker's cache, which the page fills as it downloads them, so the worker
  // has nothing to download again (tools/web/sw.js).
  function keep(url, parts, build) {
    if (!self.caches || (navigator.serviceWorker && navigator.serviceWorker.controller)) return;
    caches.open('tolven2-' + build).then(function(cache) {
      return cache.put(new URL(url, location.href).href, new Response(new Blob(parts)));
    }).catch(function() {});
  }

  // The page asks for the first files as soon as it may run, while this script is still on its way
  // (Module.early, tools/web/shell.html): a first try takes that answer, a later one asks again.
  function ask(url) {
    var early = Module.early && Module.early[url];
    if (!early) return fetch(url, {cache: 'no-cache'});
    delete Module.early[url];
    return early;
  }

  // Fetches url through the browser's gzip decoder, handing the unpacked bytes to take(chunk) as they come; the
  // compressed bytes are counted with progress(count). Tried three times; then onDownloadFailed's button.
  function download(url, take, progress, restart) {
    var tries = 0;
    return new Promise(function(resolve) {
      (function attempt() {
        var parts = [];
        restart();
        ask(url).then(function(response) {
          if (!response.ok) throw new Error(url + ': ' + response.status);
          var count = new TransformStream({transform: function(chunk, out) {
            parts.push(chunk);
            progress(chunk.length);
            out.enqueue(chunk);
          }});
          var reader = response.body.pipeThrough(count).pipeThrough(new DecompressionStream('gzip')).getReader();
          return (function next() {
            return reader.read().then(function(step) {
              if (step.done) return;
              take(step.value);
              return next();
            });
          })();
        }).then(function() { resolve(parts); }, function(error) {
          console.warn('download of ' + url + ' failed: ' + error);
          progress(-parts.reduce(function(sum, p) { return sum + p.length; }, 0));
          if (++tries < 3) return setTimeout(attempt, 1000 * tries);
          tries = 0;
          if (Module.onDownloadFailed) Module.onDownloadFailed(attempt);
        });
      })();
    });
  }

  // One pack: its unpacked bytes are the listed files one after the other.
  function loadPack(pack, build, progress) {
    pack.files.forEach(function(file) { pending[file[0]] = true; });
    var index, buffer, filled;
    return download(pack.file, function(chunk) {
      for (var at = 0; at < chunk.length;) {
        while (index < pack.files.length && !buffer) {
          if (pack.files[index][1] > 0) {
            buffer = new Uint8Array(pack.files[index][1]);
            filled = 0;
          } else if (pending[pack.files[index++][0]]) {
            writeFile(pack.files[index - 1][0], new Uint8Array(0));
          }
        }
        if (!buffer) throw new Error(pack.file + ' holds more than its files');
        var take = Math.min(chunk.length - at, buffer.length - filled);
        buffer.set(chunk.subarray(at, at + take), filled);
        filled += take;
        at += take;
        if (filled === buffer.length) {
          // A file already written by an earlier try is not written again.
          if (pending[pack.files[index][0]]) writeFile(pack.files[index][0], buffer);
          buffer = null;
          index++;
        }
      }
    }, progress, function() {
      index = 0;
      buffer = null;
    }).then(function(parts) {
      for (; index < pack.files.length; index++)
        if (pack.files[index][1] === 0 && pending[pack.files[index][0]]) writeFile(pack.files[index][0], new Uint8Array(0));
      keep(pack.file, parts, build);
    });
  }

  // The program, compiled from its unpacked bytes as they stream in (one compile per try of the download).
  var programCompiled, programFailed;
  var program = new Promise(function(resolve, reject) {
    programCompiled = resolve;
    programFailed = reject;
  });
  function compile(stream) {
    var compiling = WebAssembly.compileStreaming ?
        WebAssembly.compileStreaming(new Response(stream, {headers: {'Content-Type': 'application/wasm'}})) :
        new Response(stream).arrayBuffer().then(function(bytes) { return WebAssembly.compile(bytes); });
    compiling.catch(function() {}); // a cut try's compile fails unwatched; the last one is waited for below
    return compiling;
  }

  function start() {
    return ask('data/index.json').then(function(response) {
      if (!response.ok) throw new Error('data/index.json: ' + response.status);
      return response.json();
    }).then(function(index) {
      Module.build = index.build;
      var total = index.program + index.packs[0].bytes, done = 0;
      var progress = function(count) {
        done += count;
        Module.downloaded.bytes += count;
        if (Module.onProgress) Module.onProgress(Math.max(0, done), total);
      };
      var feed = null, compiling;
      var programLoaded = download('index.wasm.gz', function(chunk) {
        // A compile that has failed takes no more bytes; its failure is reported once the download is done.
        try {
          feed.enqueue(chunk);
        } catch (e) {
        }
      }, progress, function() {
        if (feed) feed.error(new Error('the download was tried again'));
        compiling = compile(new ReadableStream({start: function(controller) { feed = controller; }}));
      }).then(function(parts) {
        feed.close();
        keep('index.wasm.gz', parts, index.build);
        compiling.then(programCompiled, programFailed);
      });
      firstArrived = loadPack(index.packs[0], index.build, progress);
      return Promise.all([programLoaded, firstArrived]).then(function() {
        Module.downloaded.beforeStart = Module.downloaded.bytes;
        // The rest after the first screens' files, so they do not share the line with it.
        loadPack(index.packs[1], index.build, function(count) { Module.downloaded.bytes += count; }).then(function() {
          Module.dataComplete = true;
          if (Module.onDataComplete) Module.onDataComplete();
        });
      });
    });
  }

  var begun = (Module.mayRun || Promise.resolve()).then(function() {
    return new Promise(function(resolve) {
      (function attempt() {
        start().then(resolve, function(error) {
          console.warn(error);
          if (Module.onDownloadFailed) Module.onDownloadFailed(attempt);
        });
      })();
    });
  });

  // The program compiled from the downloaded bytes rather than from Emscripten's own fetch of index.wasm.
  Module.instantiateWasm = function(imports, receive) {
    program.then(function(module) {
      return WebAssembly.instantiate(module, imports).then(function(instance) { receive(instance, module); });
    }).catch(function(error) {
      if (Module.onAbort) Module.onAbort(String(error));
    });
    return {};
  };

  // The game starts once the first pack's files are in its file system.
  Module.preRun = [function() {
    addRunDependency('game-data');
    fileSystemReady = true;
    ready.forEach(function(file) { writeFile(file[0], file[1]); });
    ready = [];
    begun.then(function() { return firstArrived; }).then(function() { removeRunDependency('game-data'); });
  }];
})();
