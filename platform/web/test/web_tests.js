// The browser build's tests, in the installed chromium headless:
//   node web_tests.js WEB_BUILD TEST [KESTRAVA]
//   draws  the page loads and draws the arena with the hero and the tiger in it
//   swipe  a scripted touch swiping upwards makes the hero strike
//   save   the save kept in one page load is read back in the next, in the desktop's format
//   nowebgl  a browser without WebGL 2 is told so, and the game is not downloaded
//   share  the menu's share panel: "copy" puts the share's words and the store link on the
//          clipboard, "open the store page" opens the configured link in a new tab cut off from
//          the game's page
//   sharepicture  an achievement's share panel: "save the picture" downloads it as a JPEG, and
//          "copy" puts the words and the picture on the clipboard
//   shareendless  an endless run's quick share: "save the picture" downloads the captured frame,
//          a JPEG of the screen's size (the page's test hook ends the run)
//   copyhttp  a page served over plain http (to a phone on the same network) has no async
//          clipboard: "copy" still puts the share's words on the clipboard
//   links  the page opens only web pages, as the browser reads the address, in a tab cut off
//          from the game's page, and tells a blocked tab from an opened one
// KESTRAVA is the desktop program, whose save tool writes and reads save files for the tests
// that start from a save (swipe, save, sharepicture, shareendless).
// Exits 0 when the test passes, 1 with the reason when it fails.
'use strict';
const fs = require('fs');
const path = require('path');
const os = require('os');
const {execFileSync} = require('child_process');

// Ends the test as skipped (ctest's SKIP_RETURN_CODE), saying why.
function skip(why) {
    console.log('web test skipped: ' + why);
    process.exit(77);
}

let driver;
try {
    driver = require('./page');
} catch (e) {
    skip('the test driver is not installed (scripts/install-deps.sh --web installs puppeteer-core): ' +
         e.message.split('\n')[0]);
}
const {serve, launch, open, firstFrame, chromiumPath} = driver;

const saveFile = '/kestrava/save.dat';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function check(condition, why) {
    if (!condition) {
        throw new Error(why);
    }
}

// Waits until `predicate()` holds, polling; false after `ms`.
async function until(predicate, ms) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
        if (await predicate()) {
            return true;
        }
        await sleep(100);
    }
    return false;
}

// The page's picture as RGBA rows, decoded by the browser itself from a screenshot.
async function pixels(page, browser) {
    const png = await page.screenshot({type: 'png'});
    const decoder = await browser.newPage();
    const picture = await decoder.evaluate(async (base64) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + base64;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return {width: image.width, height: image.height,
                rgba: Array.from(context.getImageData(0, 0, image.width, image.height).data)};
    }, png.toString('base64'));
    await decoder.close();
    return {png, ...picture};
}

// The colours the desktop's render test knows the fighters by.
const isTigerFur = (r, g, b) => r > 120 && g < r * 0.72 && b < r * 0.45;
const isHeroTunic = (r, g, b) => b > 90 && b > r + 40 && b > g + 15;

// A save file made by the desktop's save tool with each key set to its value ({HeroLevel: 2}).
function desktopSave(tool, values) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrava-save-'));
    for (const [key, value] of Object.entries(values)) {
        execFileSync(tool, ['save', 'set', '--data-dir', folder, key, String(value)]);
    }
    const bytes = fs.readFileSync(path.join(folder, 'save.dat'));
    fs.rmSync(folder, {recursive: true, force: true});
    return bytes;
}

// What the desktop's save tool reads in `bytes`: its 'key ==> value' lines.
function desktopDump(tool, bytes) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrava-save-'));
    fs.writeFileSync(path.join(folder, 'save.dat'), Buffer.from(bytes));
    const text = execFileSync(tool, ['save', 'dump', '--data-dir', folder], {encoding: 'utf8'});
    fs.rmSync(folder, {recursive: true, force: true});
    return text;
}

// Puts `bytes` in the page's save file, as the game writes it, and waits until the page has kept
// it in IndexedDB.
async function putSave(page, bytes) {
    const before = await page.evaluate('Module.dataWrites || 0');
    await page.evaluate((file, data) => {
        Module.FS.writeFile(file + '.test', new Uint8Array(data));
        Module.FS.rename(file + '.test', file);
    }, saveFile, Array.from(bytes));
    check(await until(async () => (await page.evaluate('Module.dataWrites || 0')) > before, 10000),
          'the page never wrote its data folder back to IndexedDB');
}

const readSave = (page) => page.evaluate((file) => {
    try {
        return Array.from(Module.FS.readFile(file));
    } catch (e) {
        return null;
    }
}, saveFile);


// The store link the build was configured with (its CMake cache), as every share carries it.
function storeLink(build) {
    const cache = fs.readFileSync(path.join(build, 'CMakeCache.txt'), 'utf8');
    const setting = /^KESTRAVA_STORE_LINK:STRING=(.*)$/m.exec(cache);
    check(setting, 'the browser build has no KESTRAVA_STORE_LINK setting in its CMake cache');
    return setting[1];
}

// A page of the game where the share panels can be used as a player uses them: the clipboard is
// the page's to write and read (as a browser lets a page the player allowed), the store's address
// is answered by a small page of our own (this machine has no network), and downloads are kept
// in a folder of their own, each reported with its file.
async function sharingPage(browser, url, store) {
    const origin = new URL(url).origin;
    await browser.defaultBrowserContext().overridePermissions(
        origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const session = await browser.target().createCDPSession();
    await session.send('Fetch.enable', {patterns: [{urlPattern: store.split('?')[0] + '*'}]});
    session.on('Fetch.requestPaused', (event) => session.send('Fetch.fulfillRequest', {
        requestId: event.requestId, responseCode: 200,
        responseHeaders: [{name: 'Content-Type', value: 'text/html'}],
        body: Buffer.from('<!doctype html><title>the store</title><p>the store page').toString('base64'),
    }).catch(() => {}));
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrava-downloads-'));
    const downloads = [];
    await session.send('Browser.setDownloadBehavior', {behavior: 'allowAndName', downloadPath: folder,
                                                       eventsEnabled: true});
    session.on('Browser.downloadWillBegin', (event) => downloads.push({name: event.suggestedFilename,
                                                                       guid: event.guid, done: false}));
    session.on('Browser.downloadProgress', (event) => {
        const download = downloads.find((d) => d.guid === event.guid);
        if (download && event.state === 'completed') {
            download.done = true;
            download.bytes = fs.readFileSync(path.join(folder, event.guid));
        }
    });
    return {downloads, session};
}

// Waits for the log line, and says what the log held when it never came.
async function logged(page, text, ms = 10000) {
    check(await until(async () => page.lines.some((line) => line.includes(text)), ms),
          `the log never said "${text}"; it said:\n` + page.lines.slice(-15).join('\n'));
}

// Waits for `count` of the page's animation frames, each of which runs one of the game's frames,
// or 3 s at most (a page behind another tab gets none).
const frames = (page, count) => page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
    setTimeout(resolve, 3000);
}), count);

// A tap of the mouse at (x, y) on the 1280x720 page, held for a few of the game's frames as a
// finger is (however slowly the machine draws them), and a few frames for the game to answer.
async function tap(page, x, y) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await frames(page, 3);
    await page.mouse.up();
    await frames(page, 4);
}

// The share panel's buttons on the 1280x720 page (a panel with a picture has them at the right,
// one without in the middle), from the top: save the picture (only with a picture), copy, open
// the store page, cancel.
const panelButton = (picture, row) => ({x: picture ? 873 : 640, y: 297 + 83 * row});

// Saves the picture from the open share panel: the share reports the save, and the download, under
// a name of its own, arrives whole; the download.
async function savePictureFromPanel(page, downloads) {
    const save = panelButton(true, 0);
    await tap(page, save.x, save.y);
    await logged(page, 'Share result: Shared, selected app: save-picture');
    check(await until(async () => downloads.length > 0 && downloads[0].done, 10000),
          'no download arrived: ' + JSON.stringify(downloads));
    const [download] = downloads;
    check(/^kestrava-\d{8}-\d{6}\.jpg$/.test(download.name), 'the picture downloads as ' + download.name);
    return download;
}

// What the clipboard holds: each type with its text, or its picture's size as the browser decodes it.
const clipboard = (page) => page.evaluate(async () => {
    const held = {};
    for (const item of await navigator.clipboard.read()) {
        for (const type of item.types) {
            const blob = await item.getType(type);
            if (type.startsWith('text/')) {
                held[type] = await blob.text();
            } else {
                const bitmap = await createImageBitmap(blob);
                held[type] = {width: bitmap.width, height: bitmap.height};
            }
        }
    }
    return held;
});

// The size a JPEG's bytes decode to in the browser, or the reason they do not.
async function decodedSize(browser, bytes) {
    const decoder = await browser.newPage();
    try {
        return await decoder.evaluate(async (base64) => {
            const image = new Image();
            image.src = 'data:image/jpeg;base64,' + base64;
            try {
                await image.decode();
            } catch (e) {
                return {error: String(e)};
            }
            return {width: image.naturalWidth, height: image.naturalHeight};
        }, Buffer.from(bytes).toString('base64'));
    } finally {
        await decoder.close();
    }
}

const tests = {
    async draws(build, browser, url) {
        const page = await open(browser, url, '?scene=Game&seed=7');
        await firstFrame(page);
        await sleep(1500);  // the match's cameras settle
        const picture = await pixels(page, browser);
        const output = path.join(build, 'test-output', 'web');
        fs.mkdirSync(output, {recursive: true});
        fs.writeFileSync(path.join(output, 'match.png'), picture.png);
        const at = (x, y) => picture.rgba.slice((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3);

        // Not a blank screen: many colours from top to bottom.
        let distinct = 0;
        let previous = [0, 0, 0];
        for (let y = 0; y < picture.height; y += 9) {
            const c = at(Math.floor(picture.width / 3), y);
            distinct += Math.abs(c[0] - previous[0]) + Math.abs(c[1] - previous[1]) + Math.abs(c[2] - previous[2]) > 12;
            previous = c;
        }
        check(distinct > 8, `the picture is nearly one colour (${distinct} changes down a column)`);
        let fur = 0;
        let tunic = 0;
        for (let i = 0; i < picture.rgba.length; i += 4) {
            const [r, g, b] = [picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]];
            fur += isTigerFur(r, g, b);
            tunic += isHeroTunic(r, g, b);
        }
        check(fur > 300, `no tiger in the picture (${fur} pixels of its fur)`);
        check(tunic > 300, `no hero in the picture (${tunic} pixels of his tunic)`);
        const faults = page.lines.filter((line) => /error|cannot|abort/i.test(line));
        check(faults.length === 0, 'the console reports faults:\n' + faults.join('\n'));
    },

    async swipe(build, browser, url, tool) {
        // A player past the lessons, so the first strike is the player's to make.
        const page = await open(browser, url, '?scene=Game&seed=7&verbose', {touch: true});
        await firstFrame(page);
        await putSave(page, desktopSave(tool, {HeroLevel: 1}));
        page.lines = [];
        await page.reload({waitUntil: 'load'});
        await page.waitForFunction('window.kestravaFirstFrameAt !== undefined', {timeout: 30000});
        const client = await page.createCDPSession();
        const touch = (type, x, y) => client.send('Input.dispatchTouchEvent', {
            type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
        const struck = () => page.lines.some((line) => line.includes('Hero => attacking'));
        // Upward swipes in the middle of the screen, as a thumb makes them, until the hero strikes
        // (he has to gather the power for a strike first).
        const swiped = await until(async () => {
            await touch('touchStart', 640, 560);
            for (let y = 520; y >= 300; y -= 40) {
                await sleep(16);
                await touch('touchMove', 640, y);
            }
            await touch('touchEnd', 640, 300);
            return until(async () => struck(), 1500);
        }, 20000);
        check(swiped, 'no upward swipe made the hero strike; the log said:\n' +
                      page.lines.filter((line) => line.includes('=>')).slice(-20).join('\n'));
    },

    async nowebgl(build, browser, url) {
        await browser.close();
        const bare = await launch(undefined, ['--disable-webgl', '--disable-3d-apis']);
        try {
            const page = await bare.newPage();
            const fetched = [];
            page.on('request', (request) => fetched.push(request.url()));
            await page.goto(url, {waitUntil: 'load'});
            await sleep(500);
            const text = await page.evaluate(() => document.getElementById('message').textContent);
            check(/needs WebGL 2/.test(text), 'the page does not say it needs WebGL 2: "' + text + '"');
            check(!fetched.some((address) => /kestrava\.(js|wasm|data)$/.test(address)),
                  'the game was downloaded anyway: ' + fetched.join(', '));
        } finally {
            await bare.close();
        }
    },

    async share(build, browser, url) {
        const store = storeLink(build);
        await sharingPage(browser, url, store);
        const page = await open(browser, url, '?scene=Menu&verbose');
        await firstFrame(page);
        await logged(page, 'GPG Login status');  // the services object, which holds the share panel, is up

        // Copy: the words and the link, one under the other, as the desktop's panel copies them.
        await tap(page, 327, 643);  // the menu's Share
        const copy = panelButton(false, 0);
        await tap(page, copy.x, copy.y);
        await logged(page, 'Share result: Shared, selected app: clipboard');
        const held = await clipboard(page);
        check(held['text/plain'] === 'Play Kestrava Official game\n' + store,
              'the clipboard holds ' + JSON.stringify(held));

        // The store page: a new tab at the configured link, which cannot reach back into the game.
        const opened = new Promise((resolve) => browser.on('targetcreated', async (target) => {
            const tab = await target.page();
            if (tab) {
                resolve(tab);
            }
        }));
        await tap(page, 327, 643);
        const storeButton = panelButton(false, 1);
        await tap(page, storeButton.x, storeButton.y);
        await logged(page, 'Share result: Shared, selected app: browser');
        const tab = await Promise.race([opened, sleep(10000).then(() => null)]);
        check(tab, 'no new tab opened for the store page');
        check(await until(async () => tab.url() === store, 10000),
              `the new tab is at ${tab.url()}, not at the store link ${store}`);
        await tab.waitForFunction('document.title === "the store"', {timeout: 10000});
        check(await tab.evaluate(() => window.opener === null), 'the store page can reach the game\'s page');
        check(page.url().startsWith(url), 'the game\'s own page went elsewhere: ' + page.url());

        // Cancel: the panel goes and nothing is shared (the game's tab in front again: a tab behind
        // another gets no animation frames).
        await tab.close();
        await page.bringToFront();
        await tap(page, 327, 643);
        const cancel = panelButton(false, 2);
        await tap(page, cancel.x, cancel.y);
        await logged(page, 'Share result: Cancelled, selected app: ');
        const faults = page.lines.filter((line) => /error|cannot|refused|blocked/i.test(line));
        check(faults.length === 0, 'the console reports faults:\n' + faults.join('\n'));
    },

    async sharepicture(build, browser, url, tool) {
        const store = storeLink(build);
        const {downloads} = await sharingPage(browser, url, store);
        // A player of level 2, whose first achievement is unlocked.
        const page = await open(browser, url, '?scene=Achievements&verbose');
        await firstFrame(page);
        await putSave(page, desktopSave(tool, {HeroLevel: 2, poster1: 1}));
        page.lines = [];
        await page.reload({waitUntil: 'load'});
        await firstFrame(page);
        await logged(page, 'GPG Login status');

        const shareAchievement = async () => {
            await tap(page, 190, 380);  // the first achievement's tile: its full-size view
            await logged(page, 'IsLocked = False');
            await tap(page, 1053, 657);  // the view's Share
        };
        // Save the picture: downloaded under a name of its own, a JPEG of the achievement's picture
        // (256 pixels square), the bytes the share wrote.
        await shareAchievement();
        const download = await savePictureFromPanel(page, downloads);
        check(download.bytes[0] === 0xff && download.bytes[1] === 0xd8, 'the download is not a JPEG');
        const size = await decodedSize(browser, download.bytes);
        check(size.width === 256 && size.height === 256,
              'the downloaded picture decodes to ' + JSON.stringify(size) + ', not 256x256');
        const shared = await page.evaluate(() => Array.from(Module.FS.readFile('/kestrava/imagetoshare.jpg')));
        check(Buffer.from(shared).equals(download.bytes), 'the download is not the picture the share wrote');

        // Copy: the words and the link, with the picture as a PNG of the same size.
        page.lines = [];
        await page.keyboard.press('Escape');  // back to the achievements' row
        await sleep(300);
        await shareAchievement();
        const copy = panelButton(true, 1);
        await tap(page, copy.x, copy.y);
        await logged(page, 'Share result: Shared, selected app: clipboard');
        check(page.lines.some((line) => line.includes('text, link and picture are on the clipboard')),
              'the picture did not reach the clipboard:\n' + page.lines.slice(-10).join('\n'));
        const held = await clipboard(page);
        check(held['text/plain'] === 'I won this achievement!\n' + store, 'the clipboard holds ' + JSON.stringify(held));
        check(held['image/png'] && held['image/png'].width === 256 && held['image/png'].height === 256,
              'the clipboard\'s picture is ' + JSON.stringify(held['image/png']));
        check(downloads.length === 1, 'a copy downloaded the picture too');
    },

    async shareendless(build, browser, url, tool) {
        const {downloads} = await sharingPage(browser, url, storeLink(build));
        // A player past the lessons, in an endless run that the test hook ends with three lockets
        // (three wounds to the tiger, then one to the hero), as the headless stories end theirs.
        const page = await open(browser, url, '?scene=Endless&verbose&test-hooks');
        await firstFrame(page);
        await putSave(page, desktopSave(tool, {HeroLevel: 3}));
        page.lines = [];
        await page.reload({waitUntil: 'load'});
        await firstFrame(page);
        await logged(page, 'GPG Login status');
        await frames(page, 30);
        check(await page.evaluate(() => Module._KestravaTestEndRun(3)) === 1, 'the test hook found no run to end');
        await logged(page, 'Is Ad Ready: False');

        // The game-over panel's Quick share, once the panel is up: its capture writes the shared file.
        const captured = () => page.evaluate(() => {
            try {
                return Module.FS.stat('/kestrava/imagetoshare.jpg').size > 0;
            } catch (e) {
                return false;
            }
        });
        check(await until(async () => {
            await tap(page, 487, 423);
            return captured();
        }, 15000), 'the quick share captured nothing:\n' + page.lines.slice(-10).join('\n'));
        const download = await savePictureFromPanel(page, downloads);
        const screen = await page.evaluate(() => ({width: Module.canvas.width, height: Module.canvas.height}));
        const size = await decodedSize(browser, download.bytes);
        check(size.width === screen.width && size.height === screen.height,
              `the captured picture decodes to ${JSON.stringify(size)}, the screen is ${JSON.stringify(screen)}`);
        const shared = await page.evaluate(() => Array.from(Module.FS.readFile('/kestrava/imagetoshare.jpg')));
        check(Buffer.from(shared).equals(download.bytes), 'the download is not the picture the share captured');
        const output = path.join(build, 'test-output', 'web');
        fs.mkdirSync(output, {recursive: true});
        fs.writeFileSync(path.join(output, 'endless-share.jpg'), download.bytes);
    },

    async copyhttp(build, browser, url) {
        // The same page under a name of this machine's network instead of 127.0.0.1: the browser
        // counts it as not secure, as a phone opening it from this machine does.
        await browser.close();
        const lan = await launch(undefined, ['--host-resolver-rules=MAP kestrava.test 127.0.0.1']);
        try {
            await lan.defaultBrowserContext().overridePermissions(new URL(url).origin, ['clipboard-read']);
            const page = await open(lan, url.replace('127.0.0.1', 'kestrava.test'), '?scene=Menu&verbose');
            await firstFrame(page);
            check(await page.evaluate(() => !window.isSecureContext && !navigator.clipboard),
                  'the page served by name counts as secure: nothing is tested');
            await logged(page, 'GPG Login status');
            await tap(page, 327, 643);
            const copy = panelButton(false, 0);
            await tap(page, copy.x, copy.y);
            await logged(page, 'Share result: Shared, selected app: clipboard');
            // Read back on a page the browser lets read the clipboard.
            const reader = await open(lan, url, '?scene=Info');
            const text = await reader.evaluate(() => navigator.clipboard.readText());
            check(text === 'Play Kestrava Official game\n' + storeLink(build), 'the clipboard holds "' + text + '"');
        } finally {
            await lan.close();
        }
    },

    async links(build, browser) {
        // The page's own function, in the browser's own address parser, with the tabs it asks for
        // recorded (`blocked`: the browser gives none).
        const page = await browser.newPage();
        const source = fs.readFileSync(path.join(__dirname, '..', 'kestrava_page.js'), 'utf8');
        const openLink = (address, blocked = false) => page.evaluate((code, text, refuse) => {
            const library = {};
            window.LibraryManager = {library};
            window.mergeInto = (target, functions) => Object.assign(target, functions);
            window.UTF8ToString = (value) => value;
            (0, eval)(code);
            const tab = {opener: window, location: {replace(to) { tab.at = to; }}};
            window.open = () => (refuse ? null : tab);
            console.warn = () => {};
            const result = library.KestravaOpenUrl(text);
            return {result, at: tab.at, cut: tab.opener === null};
        }, source, address, blocked);
        const cases = [
            ['https://play.google.com/store/apps/details?id=com.kestrava.game',
             'https://play.google.com/store/apps/details?id=com.kestrava.game'],
            ['HTTP://Example.COM/a b', 'http://example.com/a%20b'],
            ['https://example.com/\njavascript:alert(1)', 'https://example.com/javascript:alert(1)'],
            ['javascript:alert(1)', null],
            [' JavaScript:alert(1)', null],
            ['data:text/html,<script>alert(1)</script>', null],
            ['file:///etc/passwd', null],
            ['kestrava.html', null],
            ['https://', null],
            ['', null],
        ];
        for (const [address, expected] of cases) {
            const answer = await openLink(address);
            check(answer.result === (expected ? 1 : 0) && (answer.at || null) === expected,
                  `"${address}" opened ${JSON.stringify(answer)}, expected ${expected || 'nothing'}`);
            check(!expected || answer.cut, `the tab for "${address}" can reach the game's page`);
        }
        const blocked = await openLink('https://example.com/', true);
        check(blocked.result === 0, 'a blocked tab counts as opened');
    },

    async save(build, browser, url, tool) {
        // The first visit keeps a save the desktop made (experience 1234) as the game keeps its own.
        const first = await open(browser, url, '?scene=Game&seed=7&verbose');
        await firstFrame(first);
        await putSave(first, desktopSave(tool, {HeroXP: 1234}));
        await first.close();

        // The next visit of the same browser starts from it, and keeps it in the desktop's format.
        const second = await open(browser, url, '?scene=Game&seed=7&verbose');
        await firstFrame(second);
        const loaded = second.lines.join('\n');
        check(!loaded.includes('No save file'), 'the second visit found no save file:\n' + loaded);
        check(/=== Loaded data ===\n(?:.*\n)*?HeroXP ==> 1234/.test(loaded),
              'the second visit did not load the experience kept in the first:\n' + loaded);
        const read = await readSave(second);
        check(read !== null, 'the second visit has no save file');
        const dump = desktopDump(tool, read);
        check(dump.includes('HeroXP ==> 1234'), 'the desktop reads the browser\'s save as:\n' + dump);
    },
};

(async () => {
    const [build, name, tool] = process.argv.slice(2);
    if (!tests[name] || (['swipe', 'save', 'sharepicture', 'shareendless'].includes(name) && !tool)) {
        console.error('usage: node web_tests.js WEB_BUILD ' + Object.keys(tests).join('|') + ' [KESTRAVA]');
        process.exit(2);
    }
    if (!fs.existsSync(path.join(build, 'kestrava.wasm'))) {
        skip(`no browser build in ${build} (make web)`);
    }
    try {
        chromiumPath();
    } catch (e) {
        skip('chromium is not installed (scripts/install-deps.sh --web)');
    }
    const {server, url} = await serve(build);
    const browser = await launch();
    let status = 0;
    try {
        await tests[name](build, browser, url, tool);
        console.log(`web ${name}: passed`);
    } catch (error) {
        console.error(`web ${name}: FAILED: ${error.message}`);
        status = 1;
    }
    await browser.close().catch(() => {});
    server.close();
    process.exit(status);
})();
