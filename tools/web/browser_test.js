// The page in headless Chromium, served from this machine only (127.0.0.1):
//  - loads it and waits for "click to start" (time to that point and to the first picture are printed);
//  - clicks start, clicks past the notice and waits until the canvas shows exactly the reference picture of the
//    opening's first narration line (made by the native headless runner);
//  - clicks through the opening until the game has stored its system file, closes the browser, starts it again on
//    the same profile and finds the file with the same bytes (and the game starting from it: a second start);
//  - the page never asked for a file it does not have.
// usage: node browser_test.js PAGE_DIR WORK_DIR REFERENCE_PNG
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');

const [pageDir, workDir, reference] = process.argv.slice(2);
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png'};
let sentBytes = 0, sentCompressed = 0;
const missing = []; // what the page asked for and the server does not have

// A static server; files go out gzip-compressed when the browser accepts it, and the bytes are counted.
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(request.url.split('?')[0]);
  const file = name === '/' ? path.join(pageDir, 'index.html') :
                              name === '/reference.png' ? reference : path.join(pageDir, path.normalize(name));
  fs.readFile(file, (error, data) => {
    if (error) {
      missing.push(name);
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream'};
    let body = data;
    if (/gzip/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(data, {level: 6});
      headers['Content-Encoding'] = 'gzip';
    }
    sentBytes += data.length;
    sentCompressed += body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
});

const flags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--autoplay-policy=user-gesture-required'];

async function openPage(profile, url) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: flags, viewport: {width: 1280, height: 960}});
  const page = context.pages()[0] || await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') console.log('page: ' + m.text()); });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  const loadStart = Date.now();
  await page.goto(url);
  await page.waitForSelector('#cover.ready', {timeout: 120000});
  const ready = Date.now() - loadStart;
  return {context, page, ready};
}

// Clicks the middle of the game's picture: the button is held for a few frames, as a player's click is.
async function click(page, button = 'left') {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down({button});
  await page.waitForTimeout(60);
  await page.mouse.up({button});
  await page.waitForTimeout(60);
}

async function start(page) {
  const clicked = Date.now();
  await page.click('#cover');
  // The first picture: any pixel of the canvas that is not black.
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) return true;
    return false;
  }, null, {timeout: 60000, polling: 20});
  return Date.now() - clicked;
}

// The number of pixels of the canvas that differ from the reference picture (-1 when the canvas is not a whole multiple of it).
function differingPixels(page) {
  return page.evaluate(async () => {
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
    // The window may be enlarged by a whole factor (the kit scales the picture without smoothing): each
    // picture pixel is then compared with the top-left canvas pixel of its block.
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
  });
}

const readSave = (page) => page.evaluate(() => {
  try {
    return Array.from(Module.FS.readFile('/game/save/save0')).join(' ');
  } catch (e) {
    return null;
  }
});

function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log('browser: ' + message);
}

(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = path.join(workDir, 'profile');
  fs.rmSync(workDir, {recursive: true, force: true});
  fs.mkdirSync(workDir, {recursive: true});
  let browser;
  try {
    browser = await openPage(profile, url);
    const download = sentCompressed;
    const firstPicture = await start(browser.page);
    console.log(`browser: page ready (data loaded) ${browser.ready} ms after loading began; first picture ` +
                `${firstPicture} ms after the start click; download ${(download / 1e6).toFixed(1)} MB ` +
                `compressed (${(sentBytes / 1e6).toFixed(1)} MB raw)`);
    // The notice before the opening waits a second and then for a click.
    await browser.page.waitForTimeout(1500);
    await click(browser.page);
    let differing = -2;
    for (let tries = 0; tries < 150 && differing !== 0; tries++) {
      await browser.page.waitForTimeout(100);
      differing = await differingPixels(browser.page);
    }
    if (differing !== 0) await browser.page.locator('#canvas').screenshot({path: path.join(workDir, 'canvas.png')});
    check(differing === 0, `the opening's first narration line is the native picture, pixel for pixel ` +
                               `(${differing} pixels differ)`);
    check(await readSave(browser.page) === null, 'a first start has no system file yet');
    let stored = null;
    for (let clicks = 0; clicks < 400 && stored === null; clicks++) {
      await click(browser.page);
      stored = await readSave(browser.page);
    }
    check(stored !== null, `clicking through the opening stores the system file (${stored})`);
    await browser.page.waitForFunction(() => !Module.savesSyncing, null, {timeout: 10000});
    await browser.context.close();

    browser = await openPage(profile, url);
    await start(browser.page);
    await browser.page.waitForFunction(() => Module.savesLoaded, null, {timeout: 10000});
    check(await readSave(browser.page) === stored, 'after the browser is started again the system file is there');
    check(missing.length === 0, `the page asked for no file it does not have (${missing.join(' ') || 'none missing'})`);
  } finally {
    if (browser) await browser.context.close();
    server.close();
  }
})().catch((error) => {
  console.error('browser test failed: ' + error.message);
  process.exit(1);
});
