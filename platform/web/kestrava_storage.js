// Runs inside kestrava.js before the game starts (--pre-js): the data folder /kestrava lives in
// IndexedDB. It is read back before main runs, and written back after every file the game writes,
// renames or removes there, so progress survives closing the tab.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
    var folder = '/kestrava';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    // Writing back waits for the reading: one syncfs at a time.
    var syncing = true;
    var again = false;
    var scheduled = false;
    addRunDependency('kestrava-data');
    FS.syncfs(true, function (error) {
        if (error) {
            console.warn('kestrava: the saved data could not be read from the browser (' + error +
                '): the game starts from the defaults and saves anew');
        }
        syncing = false;
        removeRunDependency('kestrava-data');
        if (again) {
            again = false;
            writeBack();
        }
    });

    function writeBack() {
        scheduled = false;
        if (syncing) {
            again = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, function (error) {
            syncing = false;
            if (error) {
                console.warn('kestrava: the data could not be kept in the browser: ' + error);
            } else {
                Module['dataWrites'] = (Module['dataWrites'] || 0) + 1;
            }
            if (again) {
                again = false;
                writeBack();
            }
        });
    }
    // A write is a temporary file closed and renamed over the old one: one write-back for both.
    function changed(path) {
        if (path && path.indexOf(folder + '/') === 0 && !scheduled) {
            scheduled = true;
            setTimeout(writeBack, 0);
        }
    }
    // The file system's own calls are wrapped: the C library reaches them by name.
    var rename = FS.rename;
    FS.rename = function (oldPath, newPath) {
        var result = rename.apply(FS, arguments);
        changed(newPath);
        return result;
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
        var result = unlink.apply(FS, arguments);
        changed(path);
        return result;
    };
    var close = FS.close;
    FS.close = function (stream) {
        var path = stream && stream.path;
        var written = stream && (stream.flags & 3) !== 0;  // opened for writing
        var result = close.apply(FS, arguments);
        if (written) {
            changed(path);
        }
        return result;
    };
    // What is written only while the tab closes may be lost: write back what is there now.
    window.addEventListener('pagehide', function () { writeBack(); });
});
