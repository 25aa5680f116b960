// Functions the browser checks run inside the page (each passed whole to the browser's evaluate, so each uses
// nothing from this file): tools/web/browser_test.js and tools/web/engines_test.js.

// The number of canvas pixels that differ from the reference picture, each picture pixel compared with the
// top-left canvas pixel of its block (the canvas holds a whole multiple of the picture); -1 when it is not one.
async function differingPixels() {
  const image = new Image();
  image.src = '/reference.png';
  await image.decode();
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const s = scratch.getContext('2d');
  s.drawImage(image, 0, 0);
  const want = s.getImageData(0, 0, image.width, image.height).data;
  const c = document.getElementById('canvas');
  const k = c.width / image.width;
  if (!Number.isInteger(k) || c.height !== image.height * k) return -1;
  const have = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let differing = 0;
  for (let i = 0; i < want.length; i += 4) {
    const p = i / 4, x = p % image.width, y = (p - x) / image.width;
    const j = (y * k * c.width + x * k) * 4;
    if (want[i] !== have[j] || want[i + 1] !== have[j + 1] || want[i + 2] !== have[j + 2]) differing++;
  }
  return differing;
}

// The game's integers by their watch-table names (src/app/watch_web.cpp), read between frames. Called directly
// rather than through ccall, which waits for the game's sleep between frames to end.
function watched(names) {
  return names.map((name) => {
    const stack = Module.stackSave();
    const text = Module.stackAlloc(name.length + 1);
    for (let i = 0; i < name.length; i++) Module.HEAPU8[text + i] = name.charCodeAt(i);
    Module.HEAPU8[text + name.length] = 0;
    const value = Module._WatchedValue(text);
    Module.stackRestore(stack);
    if (value === -2147483648) throw new Error('the watch table has no ' + name);
    return value;
  });
}

module.exports = {differingPixels, watched};
