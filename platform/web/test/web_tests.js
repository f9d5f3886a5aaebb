// The browser build's tests, in the installed chromium headless:
//   node web_tests.js WEB_BUILD TEST [KESTRAVA]
//   draws  the page loads and draws the arena with the hero and the tiger in it
//   swipe  a scripted touch swiping upwards makes the hero strike
//   save   the save kept in one page load is read back in the next, in the desktop's format
//   nowebgl  a browser without WebGL 2 is told so, and the game is not downloaded
// KESTRAVA is the desktop program, whose save tool writes and reads save files for the last two.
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

// A save file made by the desktop's save tool with `key` set to `value`.
function desktopSave(tool, key, value) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrava-save-'));
    execFileSync(tool, ['save', 'set', '--data-dir', folder, key, String(value)]);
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
        await putSave(page, desktopSave(tool, 'HeroLevel', 1));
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

    async save(build, browser, url, tool) {
        // The first visit keeps a save the desktop made (experience 1234) as the game keeps its own.
        const first = await open(browser, url, '?scene=Game&seed=7&verbose');
        await firstFrame(first);
        await putSave(first, desktopSave(tool, 'HeroXP', 1234));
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
    if (!tests[name] || (['swipe', 'save'].includes(name) && !tool)) {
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
