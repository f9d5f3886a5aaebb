// What the game asks of the page, linked into kestrava.js (--js-library). Each function is
// declared for C++ in platform/web/WebPage.h.
mergeInto(LibraryManager.library, {
    // Opens an address in a new tab; false when the browser blocked it.
    KestravaOpenUrl: function (url) {
        // With noopener the browser returns null even when it opened the tab: only an exception
        // counts as refused.
        try {
            window.open(UTF8ToString(url), '_blank', 'noopener');
            return 1;
        } catch (e) {
            console.warn('kestrava: the browser did not open the link: ' + e);
            return 0;
        }
    },
    // Puts text on the clipboard; false when the page has no clipboard to write to. The write
    // itself finishes later; a refusal is written to the console.
    KestravaCopyText: function (text) {
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
            return 0;
        }
        navigator.clipboard.writeText(UTF8ToString(text)).catch(function (why) {
            console.warn('kestrava: the clipboard refused the text: ' + why);
        });
        return 1;
    },
    // Offers a file of the page's file system as a download named `name`.
    KestravaOfferDownload: function (path, name, type) {
        try {
            var bytes = FS.readFile(UTF8ToString(path));
            var url = URL.createObjectURL(new Blob([bytes], {type: UTF8ToString(type)}));
            var link = document.createElement('a');
            link.href = url;
            link.download = UTF8ToString(name);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
            return 1;
        } catch (e) {
            console.warn('kestrava: the download could not be offered: ' + e);
            return 0;
        }
    },
    // Dots per inch of one CSS pixel: a touch screen's CSS pixel is about 1/160 inch (Android's
    // density-independent pixel), a desktop's 1/96.
    KestravaCssDpi: function () {
        return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 160 : 96;
    },
    // The canvas's size on the page in CSS pixels.
    KestravaCanvasCssWidth: function () { return Module.canvas.clientWidth; },
    KestravaCanvasCssHeight: function () { return Module.canvas.clientHeight; },
    // Whether every Web Audio context OpenAL made is running ("suspended" until the browser lets
    // sound start, on a touch or a key).
    KestravaAudioRunning: function () {
        if (typeof AL === 'undefined' || !AL.contexts) {
            return 0;
        }
        var any = false;
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx) {
                any = true;
                if (context.audioCtx.state !== 'running') {
                    return 0;
                }
            }
        }
        return any ? 1 : 0;
    },
    // Asks every suspended Web Audio context to start; a refusal is written to the console.
    KestravaResumeAudio: function () {
        if (typeof AL === 'undefined' || !AL.contexts) {
            return;
        }
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx && context.audioCtx.state === 'suspended') {
                context.audioCtx.resume().catch(function (why) {
                    console.warn('kestrava: the browser refused to start the sound: ' + why);
                });
            }
        }
    },
    // Tells the page the game has ended (the menu's exit): it shows how to play again.
    KestravaShowEnded: function () {
        if (Module.showEnded) {
            Module.showEnded();
        }
    },
    // Tells the page the game cannot draw, with the reason.
    KestravaShowFault: function (text) {
        if (Module.showFault) {
            Module.showFault(UTF8ToString(text));
        }
    },
    // Keeps one frame's time for the measuring script.
    KestravaNoteFrameTime: function (milliseconds) {
        (Module.frameTimes = Module.frameTimes || []).push(milliseconds);
    },
    // Tells the page the first frame is on the screen (the loading bar goes).
    KestravaFirstFrame: function () {
        if (Module.firstFrame) {
            Module.firstFrame();
        }
    },
});
