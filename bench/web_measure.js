// Measures the browser build in the installed headless chromium (software WebGL):
//   node bench/web_measure.js [WEB_BUILD]      (make web first; WEB_BUILD defaults to build-web)
// Prints the time from opening the page to its first frame (median of 3 fresh visits), each
// frame's time over 1,000 frames the bot plays (median and 99th percentile, in the game's own
// code and from one animation frame to the next), and the size of the download compressed.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve, launch, open, firstFrame} = require('../platform/web/test/page');

const Frames = 1000;
const Settle = 120;  // frames of the scene's start left out

function percentile(values, p) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

(async () => {
    const build = path.resolve(process.argv[2] || 'build-web');
    const files = ['kestrava.wasm', 'kestrava.js', 'kestrava.data', 'kestrava.html'];
    let raw = 0;
    let gzip = 0;
    let brotli = 0;
    for (const name of files) {
        const bytes = fs.readFileSync(path.join(build, name));
        raw += bytes.length;
        gzip += zlib.gzipSync(bytes, {level: 9}).length;
        brotli += zlib.brotliCompressSync(bytes).length;
    }
    const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
    console.log(`download: ${mb(raw)} (gzip -9 ${mb(gzip)}, brotli ${mb(brotli)})`);

    const {server, url} = await serve(build);
    const firsts = [];
    for (let i = 0; i < 3; ++i) {
        const browser = await launch();  // a fresh profile: nothing cached
        const page = await open(browser, url, '?seed=7');
        await firstFrame(page);
        firsts.push(await page.evaluate('window.kestravaFirstFrameAt'));
        await browser.close();
    }
    console.log(`page opened to first frame: ${percentile(firsts, 50).toFixed(0)} ms (of ${firsts.map((t) => t.toFixed(0)).join(', ')})`);

    const browser = await launch();
    const page = await open(browser, url, '?scene=Game&seed=7&bot&measure');
    await firstFrame(page);
    await page.evaluate(() => {
        window.kestravaIntervals = [];
        let last = performance.now();
        const tick = (now) => {
            window.kestravaIntervals.push(now - last);
            last = now;
            requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
    await page.waitForFunction(`(Module.frameTimes || []).length >= ${Frames + Settle}`, {timeout: 120000});
    const work = (await page.evaluate('Module.frameTimes')).slice(Settle, Settle + Frames);
    const intervals = (await page.evaluate('window.kestravaIntervals')).slice(Settle, Settle + Frames);
    await browser.close();
    server.close();
    const line = (name, values) => console.log(`${name}: median ${percentile(values, 50).toFixed(2)} ms, ` +
        `99th percentile ${percentile(values, 99).toFixed(2)} ms over ${values.length} frames`);
    line('frame time, the game\'s code (input to drawn)', work);
    line('animation frame to animation frame', intervals);
    console.log('the 60 Hz budget is 16.67 ms');
})().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
