// The autoplay runner in node: SDL's only sound driver that needs no thread is the browser's, so node is given a
// silent stand-in for the browser's audio (a context whose sound is never asked for), and SDL is told to use it.
// Sounds still load and decode and every handle behaves as on Linux with SDL's dummy driver.
globalThis.AudioContext = class {
  constructor() {
    this.sampleRate = 44100;
    this.state = 'running';
    this.destination = {};
  }
  createScriptProcessor() { return {connect() {}, disconnect() {}}; }
  resume() { return Promise.resolve(); }
  suspend() { return Promise.resolve(); }
  close() { return Promise.resolve(); }
};
if (typeof navigator === 'undefined') globalThis.navigator = {};
globalThis.document = {getElementById() { return null; }, addEventListener() {}};
Module.preRun = [function() { ENV.SDL_AUDIODRIVER = 'emscripten'; }];
