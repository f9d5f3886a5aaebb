// What the game asks of the page, linked into kestrava.js (--js-library). Each function is
// declared for C++ in platform/web/WebPage.h.
mergeInto(LibraryManager.library, {
    // Opens an address in a new tab. The address is read by the browser's own parser, and only a
    // web page (http or https, with a host) is opened: a "javascript:" or "data:" address would
    // run in, or as, the game's page. The tab is opened blank, cut from the game's page (no
    // opener), then sent to the address: a tab opened with "noopener" is always reported as
    // blocked, and a blocked tab must be told from an opened one.
    KestravaOpenUrl: function (url) {
        var text = UTF8ToString(url);
        var address;
        try {
            address = new URL(text);
        } catch (e) {
            address = null;
        }
        if (!address || (address.protocol !== 'https:' && address.protocol !== 'http:') || !address.hostname) {
            console.warn('kestrava: not opening "' + text + '": only web pages open in a new tab');
            return 0;
        }
        try {
            var tab = window.open('', '_blank');
            if (!tab) {
                console.warn('kestrava: the browser blocked the new tab for ' + address.href);
                return 0;
            }
            tab.opener = null;
            tab.location.replace(address.href);
            return 1;
        } catch (e) {
            console.warn('kestrava: the browser did not open ' + address.href + ': ' + e);
            return 0;
        }
    },
    // Puts text on the clipboard; false when the page has no way to. The write itself finishes
    // later; a refusal is written to the console.
    KestravaCopyText__deps: ['$kestravaCopy'],
    KestravaCopyText: function (text) {
        if (!kestravaCopy.possible()) {
            return 0;
        }
        kestravaCopy.write(UTF8ToString(text), null).then(function (outcome) {
            if (outcome === 0) {
                console.warn('kestrava: the clipboard refused the text');
            }
        });
        return 1;
    },
    // Puts the share's text and picture on the clipboard and tells the game how it went.
    KestravaCopyShare__deps: ['$kestravaCopy', '$callUserCallback'],
    KestravaCopyShare: function (text, picturePath, done, context) {
        var words = UTF8ToString(text);
        var file = UTF8ToString(picturePath);
        var jpeg = null;
        if (file !== '') {
            try {
                jpeg = FS.readFile(file);
            } catch (e) {
                console.warn('kestrava: the shared picture ' + file + ' cannot be read: ' + e);
            }
        }
        kestravaCopy.write(words, jpeg).then(function (outcome) {
            callUserCallback(function () {
                {{{ makeDynCall('vii', 'done') }}}(context, outcome);
            });
        });
    },
    // The clipboard's writer: the async clipboard (text with a picture, then the text alone), and
    // where that is missing or refuses (a page served over plain http to a phone has none), the
    // older copy of a selected text. Resolves to 2 (text and picture), 1 (text) or 0 (refused).
    $kestravaCopy: {
        possible: function () {
            return !!((navigator.clipboard && navigator.clipboard.writeText) || document.queryCommandSupported);
        },
        // The picture as PNG, the one picture type every browser's clipboard takes.
        png: function (jpeg) {
            return createImageBitmap(new Blob([jpeg], {type: 'image/jpeg'})).then(function (bitmap) {
                var canvas = document.createElement('canvas');
                canvas.width = bitmap.width;
                canvas.height = bitmap.height;
                canvas.getContext('2d').drawImage(bitmap, 0, 0);
                bitmap.close();
                return new Promise(function (resolve, reject) {
                    canvas.toBlob(function (blob) {
                        if (blob) { resolve(blob); } else { reject(new Error('the picture cannot be made a PNG')); }
                    }, 'image/png');
                });
            });
        },
        // The text selected in a hidden field and copied; the canvas gets the keys back after.
        selectAndCopy: function (text) {
            var field = document.createElement('textarea');
            field.value = text;
            field.setAttribute('readonly', '');
            field.style.position = 'fixed';
            field.style.opacity = '0';
            document.body.appendChild(field);
            var focused = document.activeElement;
            field.select();
            var copied = false;
            try {
                copied = document.execCommand('copy');
            } catch (e) {
                copied = false;
            }
            field.remove();
            if (focused && focused.focus) {
                focused.focus();
            }
            return copied;
        },
        write: function (text, jpeg) {
            var clipboard = navigator.clipboard;
            var fallback = function (why) {
                if (kestravaCopy.selectAndCopy(text)) {
                    return 1;
                }
                console.warn('kestrava: the clipboard refused the text' + (why ? ': ' + why : ''));
                return 0;
            };
            if (!clipboard || !clipboard.writeText) {
                return Promise.resolve(fallback('this page has no clipboard (it is not served from localhost or https)'));
            }
            var textAlone = function () {
                return clipboard.writeText(text).then(function () { return 1; }, fallback);
            };
            if (!jpeg || typeof ClipboardItem === 'undefined' || !clipboard.write) {
                return textAlone();
            }
            // The picture is made while the write waits for it: the write starts now, while the tap
            // that asked for it still counts as the player's.
            var item = new ClipboardItem({
                'text/plain': new Blob([text], {type: 'text/plain'}),
                'image/png': kestravaCopy.png(jpeg),
            });
            return clipboard.write([item]).then(function () { return 2; }, function (why) {
                console.warn('kestrava: the clipboard took no picture (' + why + '): the text alone is copied');
                return textAlone();
            });
        },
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
