// The page's sound and buttons, checked through calls every browser driver has (goto, evaluate and the mouse, as
// Playwright and Puppeteer both name them), so that each engine's check can run them:
//  - a first visit's opening reaches its first narration line with the sound held suspended (the AudioContext
//    never runs, as with a blocked autoplay or an interrupted phone) and with the menu's sound switched off no
//    more than a second later than with sound (the times are printed);
//  - the menu's sound switch and volume act at once (off suspends the AudioContext, the volume is the gain SDL's
//    sound goes through) and are kept over a reload;
//  - a right press whose release comes as a left one (as one driver sends a right click) holds nothing once the
//    pointer moves with no button down: the next click goes on to the narration.
// run(driver, url, say): driver.newPage() gives a page on fresh storage, driver.closePage(page) ends it; say(text)
// prints one line. Resolves to the figures; throws at the first check that fails.

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until test(page) (a function run in the page) returns a true value; that value.
async function poll(page, test, what, timeout = 30000, arg = null) {
  const begun = Date.now();
  for (;;) {
    const value = await page.evaluate(test, arg);
    if (value) return value;
    if (Date.now() - begun > timeout) throw new Error(`${what}: not within ${timeout} ms`);
    await sleep(50);
  }
}

// The game's scene and step by their watch-table names (src/app/watch_web.cpp), read between frames; null before
// the game runs.
const sceneAndStep = (page) => page.evaluate(() => {
  if (typeof Module === 'undefined' || !Module._WatchedValue || !Module.startedAt) return null;
  const read = (name) => {
    const stack = Module.stackSave();
    const text = Module.stackAlloc(name.length + 1);
    for (let i = 0; i < name.length; i++) Module.HEAPU8[text + i] = name.charCodeAt(i);
    Module.HEAPU8[text + name.length] = 0;
    const value = Module._WatchedValue(text);
    Module.stackRestore(stack);
    return value;
  };
  return [read('currentScene'), read('sceneStep')];
});

// Waits until test(scene, step) holds, reading them every 50 ms; each round first runs round() when given.
async function untilOpening(page, test, what, timeout, round) {
  const begun = Date.now();
  for (;;) {
    const seen = await sceneAndStep(page);
    if (seen && test(...seen)) return;
    if (Date.now() - begun > timeout) throw new Error(`${what}: not within ${timeout / 1000} s (${seen})`);
    if (round) await round();
    await sleep(round ? 400 : 50);
  }
}

async function centre(page, selector) {
  return page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  }, selector);
}

const audioState = (page) => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ?
                                                   Module.SDL2.audioContext.state : 'none');

async function load(page, url) {
  await page.goto(url);
  await poll(page, () => document.querySelector('#cover.ready') !== null, 'the start cover', 180000);
}

// A first visit's opening: the click on the start cover, then presses on the picture until the notice (which
// waits a second, then for a press) gives way, then the first narration line. The milliseconds from the start
// click to the narration, and from the press that ended the notice. before(page) runs once the cover is there.
async function toNarration(page, url, before) {
  await load(page, url);
  if (before) await before(page);
  const cover = await centre(page, '#cover');
  const begun = Date.now();
  await page.mouse.click(cover.x, cover.y);
  const canvas = await centre(page, '#canvas');
  await untilOpening(page, (scene, step) => scene === 1 && step >= 1, 'the notice giving way to a press', 60000,
                     () => page.mouse.click(canvas.x, canvas.y));
  const noticeEnded = Date.now();
  await untilOpening(page, (scene, step) => scene === 1 && step === 5, 'the first narration line', 120000);
  return {total: Date.now() - begun, afterNotice: Date.now() - noticeEnded};
}

// The AudioContext that SDL makes starts suspended and never runs: what a blocked autoplay or an interrupted
// phone leaves.
function holdSoundSuspended() {
  const Base = window.AudioContext;
  window.AudioContext = class extends Base {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      return Promise.resolve();
    }
  };
}

async function soundHeld(driver, url, say) {
  const times = {};
  const cases = [
    {what: 'with sound', state: 'running'},
    {what: 'with the sound held suspended', state: 'suspended',
     before: (page) => page.evaluate(`(${holdSoundSuspended})()`)},
    {what: 'with the menu\'s sound off', state: 'suspended',
     before: async (page) => {
       await page.evaluate(() => localStorage.setItem('tolven2-sound', '{"on":false,"volume":100}'));
       await load(page, url); // the page reads the setting as it loads
     }},
  ];
  // Two rounds, the cases in turn, and the quicker time of each case: the fades count frames, so a machine
  // busy with other work slows them, and that is not the sound's doing.
  for (let round = 0; round < 2; round++) {
    for (const c of cases) {
      const page = await driver.newPage();
      let time;
      try {
        time = await toNarration(page, url, c.before);
        const state = await audioState(page);
        if (state !== c.state) throw new Error(`${c.what}: the AudioContext was ${state}, not ${c.state}`);
      } finally {
        await driver.closePage(page);
      }
      say(`from the start click to the first narration line ${c.what}: ${time.total} ms (${time.afterNotice} ms ` +
          `from the press that ended the notice; sound ${c.state})`);
      const best = times[c.what];
      if (!best || time.afterNotice < best.afterNotice) times[c.what] = time;
    }
  }
  // The fade and the first movie, from the press that ended the notice, no more than a second later than with
  // sound (the sound must not hold them; without it they may come sooner, as the page then mixes no sound between
  // frames); the whole time from the start click also holds the page's loading, which follows the machine's load.
  const signed = (ms) => (ms >= 0 ? '+' : '') + ms;
  for (const c of cases.slice(1)) {
    const late = times[c.what].afterNotice - times['with sound'].afterNotice;
    const lateTotal = times[c.what].total - times['with sound'].total;
    if (late > 1000) throw new Error(`${c.what} the opening took ${late} ms longer than with sound`);
    say(`${c.what} the opening reaches its first narration line no later than a second after its time with sound ` +
        `(${signed(late)} ms after the notice, ${signed(lateTotal)} ms from the start click)`);
  }
  return times;
}

// The menu's switch and volume on a running game, then over a reload.
async function soundMenu(driver, url, say) {
  const page = await driver.newPage();
  try {
    await toNarration(page, url, null);
    const menu = (page) => page.evaluate(() => ({
      state: Module.SDL2.audioContext.state, text: document.getElementById('sound-switch').textContent,
      volume: Number(document.getElementById('sound-volume').value),
      gain: Module.SDL2.audio.scriptProcessorNode.playerGain.gain.value,
      kept: localStorage.getItem('tolven2-sound')}));
    let seen = await menu(page);
    if (seen.state !== 'running' || seen.volume !== 100 || seen.gain !== 1) {
      throw new Error(`the sound starts on at full volume (${JSON.stringify(seen)})`);
    }
    await page.evaluate(() => {
      document.getElementById('menu-button').click();
      document.getElementById('sound-switch').click();
      const slider = document.getElementById('sound-volume');
      slider.value = 40;
      slider.dispatchEvent(new Event('input'));
    });
    await poll(page, () => Module.SDL2.audioContext.state === 'suspended', 'the sound switched off', 5000);
    seen = await menu(page);
    if (Math.abs(seen.gain - 0.16) > 1e-6 || !/"on":false/.test(seen.kept) || !/"volume":40/.test(seen.kept)) {
      throw new Error(`off and volume 40 are applied and kept (${JSON.stringify(seen)})`);
    }
    say(`the menu's sound switch suspends the AudioContext at once and the volume sets its gain (${seen.text}, ` +
        `gain ${seen.gain.toFixed(2)})`);
    // A hidden page shown again leaves the switched-off sound off.
    await page.evaluate(() => {
      Module.pauseSound(true);
      Module.pauseSound(false);
    });
    await sleep(300);
    if (await audioState(page) !== 'suspended') throw new Error('a page shown again keeps the sound off');

    await toNarration(page, url, null);
    seen = await menu(page);
    if (seen.state !== 'suspended' || seen.volume !== 40 || Math.abs(seen.gain - 0.16) > 1e-6) {
      throw new Error(`after a reload the sound stays off at volume 40 (${JSON.stringify(seen)})`);
    }
    await page.evaluate(() => document.getElementById('sound-switch').click());
    await poll(page, () => Module.SDL2.audioContext.state === 'running', 'the sound switched on again', 5000);
    say('after a reload the sound is still off at volume 40, and the switch turns it on again at once');
  } finally {
    await driver.closePage(page);
  }
}

// A right press whose release comes as a left release (mouse events alone, as a driver sends them), then the
// pointer moved with no button down: the game holds no button, and a click moves the opening on.
async function lostRelease(driver, url, say) {
  const page = await driver.newPage();
  try {
    await load(page, url);
    const cover = await centre(page, '#cover');
    await page.mouse.click(cover.x, cover.y);
    const canvas = await centre(page, '#canvas');
    // The notice, past its first second: it waits for everything to be let go, then for a press.
    await untilOpening(page, (scene, step) => scene === 1 && step === 0, 'the notice', 60000);
    await sleep(2000);
    await page.evaluate(({x, y}) => {
      const at = {clientX: x, clientY: y, bubbles: true};
      document.getElementById('canvas').dispatchEvent(new MouseEvent('mousedown', {...at, button: 2, buttons: 2}));
      document.dispatchEvent(new MouseEvent('mouseup', {...at, button: 0, buttons: 0}));
    }, canvas);
    await sleep(300);
    await page.mouse.move(canvas.x + 20, canvas.y + 20);
    await page.mouse.move(canvas.x, canvas.y);
    await untilOpening(page, (scene, step) => scene === 1 && step >= 1,
                       'after a right press released as a left one, a click moving the opening on', 15000,
                       () => page.mouse.click(canvas.x, canvas.y));
    say('a right press released as a left one holds nothing once the pointer moves: the next click goes on');
  } finally {
    await driver.closePage(page);
  }
}

// Every check in turn; each says whether it held, and the first failure is thrown once all have run.
async function run(driver, url, say) {
  let failure = null;
  for (const [name, check] of [['sound held', soundHeld], ['sound menu', soundMenu], ['lost release', lostRelease]]) {
    try {
      await check(driver, url, say);
      say(`${name}: passed`);
    } catch (error) {
      say(`${name}: FAILED: ${error.message}`);
      failure = failure || error;
    }
  }
  if (failure) throw failure;
}

module.exports = {run, soundHeld, soundMenu, lostRelease};
