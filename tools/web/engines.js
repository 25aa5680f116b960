// The three browser engines behind one small driver, for checks written once and run in each (engines_test.js):
//  - chromium: Debian's Chromium, headless, through playwright-core (CDP);
//  - firefox: Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi;
//  - webkit: Debian's WebKitGTK MiniBrowser on a virtual X display (Xvfb), through WebKitWebDriver's WebDriver
//    HTTP interface, called directly (a handful of commands).
// A driver has: goto(url), reload(), evaluate(fn, ...args) (fn runs in the page; a promise is awaited), mouse(x, y,
// button, 'down' | 'up' | 'click') and key(name) as real input, newTab(url) and closeTab(tab), screenshot(file),
// processes() (the ids of every browser process, for their processor time) and close().
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Every process below root (root included), from /proc.
function descendants(root) {
  const children = {};
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      (children[parent] = children[parent] || []).push(Number(entry));
    } catch (e) {
      // gone meanwhile
    }
  }
  const all = [];
  for (const queue = [root]; queue.length;) {
    const pid = queue.shift();
    all.push(pid);
    queue.push(...(children[pid] || []));
  }
  return all;
}

// The processor time (user and system, in seconds) the processes have used so far.
function cpuSeconds(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch (e) {
      // ended
    }
  }
  return ticks / 100; // USER_HZ
}

// The share of one core the browser's processes use over the next seconds.
async function browserLoad(driver, seconds) {
  const pids = driver.processes();
  const before = cpuSeconds(pids);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return (cpuSeconds(driver.processes()) - before) / seconds;
}

// The button numbers of the DOM and of WebDriver's actions: 0 left, 1 middle, 2 right.
const buttonNames = ['left', 'middle', 'right'];

async function chromium(options) {
  const {chromium: playwright} = require('playwright-core');
  const args = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  const context = await playwright.launchPersistentContext(options.profile, {
    executablePath: '/usr/bin/chromium', headless: true, args,
    viewport: {width: options.width, height: options.height}, deviceScaleFactor: options.ratio});
  let page = context.pages()[0] || await context.newPage();
  return {
    name: 'chromium',
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`),
    async mouse(x, y, button, action) {
      await page.mouse.move(x, y);
      const which = {button: buttonNames[button]};
      if (action !== 'up') await page.mouse.down(which);
      if (action !== 'down') await page.mouse.up(which);
    },
    key: (name) => page.keyboard.press(name),
    async newTab(url) {
      const tab = await context.newPage();
      await tab.goto(url);
      return {tab, evaluate: (fn, ...args) => tab.evaluate(`(${fn})(...${JSON.stringify(args)})`)};
    },
    closeTab: (t) => t.tab.close(),
    screenshot: (file) => page.screenshot({path: file}),
    processes: () => descendants(process.pid).filter((pid) => pid !== process.pid),
    close: () => context.close(),
  };
}

async function firefox(options) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: options.profile,
    defaultViewport: null, args: [`--width=${options.width}`, `--height=${options.height}`]});
  const page = (await browser.pages())[0];
  await page.setViewport({width: options.width, height: options.height, deviceScaleFactor: options.ratio});
  const evaluateIn = (p) => (fn, ...args) => p.evaluate(`(${fn})(...${JSON.stringify(args)})`);
  return {
    name: 'firefox',
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: evaluateIn(page),
    async mouse(x, y, button, action) {
      await page.mouse.move(x, y);
      const which = {button: buttonNames[button]};
      if (action !== 'up') await page.mouse.down(which);
      if (action !== 'down') await page.mouse.up(which);
    },
    key: (name) => page.keyboard.press(name),
    async newTab(url) {
      const tab = await browser.newPage();
      await tab.goto(url);
      return {tab, evaluate: evaluateIn(tab)};
    },
    closeTab: (t) => t.tab.close(),
    screenshot: (file) => page.screenshot({path: file}),
    processes: () => descendants(browser.process().pid),
    close: () => browser.close(),
  };
}

// WebKit: a virtual display of its own, WebKitWebDriver on a free port, one session (MiniBrowser). The pixel ratio
// is the display's scale (GDK_SCALE), as a high-density screen sets it.
async function webkit(options) {
  const display = ':' + (90 + (process.pid % 800));
  const children = [];
  const start = (command, args, env) => {
    const child = spawn(command, args, {env: {...process.env, ...env}, stdio: 'ignore'});
    children.push(child);
    return child;
  };
  const screen = (size) => Math.ceil((size + 200) * options.ratio);
  start('Xvfb', [display, '-screen', '0', `${screen(options.width)}x${screen(options.height)}x24`, '-nolisten', 'tcp']);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const port = 4400 + (process.pid % 1000);
  const driverProcess = start('WebKitWebDriver', [`--port=${port}`],
                              {DISPLAY: display, GDK_SCALE: String(options.ratio), GDK_DPI_SCALE: '1', ...options.env});
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, where, body) => {
    const response = await fetch(base + where, {method, headers: {'Content-Type': 'application/json'},
                                                body: body === undefined ? undefined : JSON.stringify(body)});
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`${where}: ${answer.value.error} ${answer.value.message}`);
    return answer.value;
  };
  let session;
  for (let tries = 0; !session; tries++) {
    try {
      session = await call('POST', '/session', {capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation']}}}});
    } catch (e) {
      if (tries === 20) throw e;
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
  }
  const s = `/session/${session.sessionId}`;
  await call('POST', s + '/timeouts', {script: 300000});
  // The window's outer size leaves the page the size asked for (MiniBrowser's tool bar above it).
  await call('POST', s + '/window/rect', {x: 0, y: 0, width: options.width, height: options.height});
  const inner = await call('POST', s + '/execute/sync', {script: 'return [innerWidth, innerHeight]', args: []});
  await call('POST', s + '/window/rect', {width: 2 * options.width - inner[0], height: 2 * options.height - inner[1]});
  let current = await call('GET', s + '/window');
  const evaluate = async (fn, ...args) => {
    const answer = await call('POST', s + '/execute/async', {args, script: `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...Array.from(arguments).slice(0, -1)))
        .then((value) => done({value}), (error) => done({error: String(error && error.stack || error)}));`});
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  };
  const pointer = (actions) => call('POST', s + '/actions', {actions: [{type: 'pointer', id: 'mouse',
    parameters: {pointerType: 'mouse'}, actions}]});
  return {
    name: 'webkit',
    goto: (url) => call('POST', s + '/url', {url}),
    reload: () => call('POST', s + '/refresh', {}),
    evaluate,
    async mouse(x, y, button, action) {
      const steps = [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'}];
      if (action !== 'up') steps.push({type: 'pointerDown', button});
      if (action !== 'down') steps.push({type: 'pointerUp', button});
      await pointer(steps);
    },
    async key(name) {
      const value = {Backspace: '\uE003', Escape: '\uE00C', Enter: '\uE007', F12: '\uE03C'}[name] || name;
      await call('POST', s + '/actions', {actions: [{type: 'key', id: 'keys',
        actions: [{type: 'keyDown', value}, {type: 'keyUp', value}]}]});
    },
    async newTab(url) {
      const {handle} = await call('POST', s + '/window/new', {type: 'tab'});
      await call('POST', s + '/window', {handle});
      await call('POST', s + '/url', {url});
      const tab = {handle, evaluate};
      return tab;
    },
    async closeTab(tab) {
      await call('DELETE', s + '/window');
      await call('POST', s + '/window', {handle: current});
    },
    async screenshot(file) {
      fs.writeFileSync(file, Buffer.from(await call('GET', s + '/screenshot'), 'base64'));
    },
    processes: () => descendants(driverProcess.pid),
    async close() {
      try {
        await call('DELETE', s);
      } finally {
        for (const child of children.reverse()) child.kill();
      }
    },
  };
}

// Starts an engine: options {profile (a folder for the browser's own data), width, height (of the page, in CSS
// pixels), ratio (device pixels per CSS pixel), env (WebKit: more of its environment, as WEBKIT_* switches)}.
function launch(name, options) {
  fs.mkdirSync(options.profile, {recursive: true});
  return {chromium, firefox, webkit}[name](options);
}

module.exports = {launch, browserLoad, engines: ['chromium', 'firefox', 'webkit']};
