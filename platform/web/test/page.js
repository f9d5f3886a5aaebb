// Starts the installed chromium headless (WebGL 2 in SwiftShader, its software renderer), serves
// a build folder on 127.0.0.1 and opens the game's page: what the browser tests and the measuring
// script share. No browser is downloaded: chromium is the one on the PATH (or $CHROMIUM).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream'};

// Serves the build folder's page files on a free port of 127.0.0.1; resolves to {server, url}.
function serve(folder) {
    const server = http.createServer((request, response) => {
        const name = path.basename(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const file = path.join(folder, name);
        if (!/^kestrava\.(html|js|wasm|data)$/.test(name) || !fs.existsSync(file)) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(name)], 'Cache-Control': 'no-store'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
        resolve({server, url: `http://127.0.0.1:${server.address().port}/kestrava.html`})));
}

function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
}

// A headless chromium with a profile folder of its own (kept across page loads, as IndexedDB is).
// `extraArgs` go to chromium as well (['--disable-webgl'] takes WebGL away).
async function launch(profile, extraArgs = []) {
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                  '--autoplay-policy=no-user-gesture-required', '--window-size=1280,720', ...extraArgs];
    // Chromium's sandbox cannot start as root: only there is it turned off at once.
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox');
    }
    const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'kestrava-web-'));
    const start = (withArgs) => puppeteer.launch({executablePath: chromiumPath(), headless: true, args: withArgs,
                                                 userDataDir, defaultViewport: {width: 1280, height: 720},
                                                 dumpio: !!process.env.KESTRAVA_DUMPIO});
    try {
        return await start(args);
    } catch (error) {
        // A machine that gives no user namespaces (a container, a locked-down CI runner) cannot
        // start the sandbox either; the tests open only their own pages, so they go on without it.
        if (args.includes('--no-sandbox')) {
            throw error;
        }
        console.log('chromium did not start with its sandbox (' + String(error.message).split('\n')[0] +
                    '); starting it without');
        return start([...args, '--no-sandbox']);
    }
}

// Opens the page with the address's options; keeps every console line in page.lines.
async function open(browser, url, query = '', {touch = false} = {}) {
    const page = await browser.newPage();
    if (touch) {
        await page.setViewport({width: 1280, height: 720, hasTouch: true, isMobile: false});
    }
    page.lines = [];
    page.on('console', (message) => page.lines.push(message.text()));
    page.on('pageerror', (error) => page.lines.push('page error: ' + error.message));
    await page.goto(url + query, {waitUntil: 'load'});
    return page;
}

// Waits until the game has shown its first frame (or said why it cannot); throws with the page's
// console after `ms`.
async function firstFrame(page, ms = 30000) {
    try {
        await page.waitForFunction('window.kestravaFirstFrameAt !== undefined || window.kestravaFault !== undefined',
                                   {timeout: ms});
    } catch (e) {
        throw new Error('no first frame after ' + ms + ' ms; the console said:\n' + page.lines.join('\n'));
    }
    const fault = await page.evaluate('window.kestravaFault');
    if (fault) {
        throw new Error('the page could not start the game: ' + fault + '\n' + page.lines.join('\n'));
    }
}

module.exports = {serve, launch, open, firstFrame, chromiumPath};
