// The page around the game: the canvas's size, the player's data kept in the browser's IndexedDB, the
// loading line, and (on a page served from this machine) the automation script from the address.
// Runs before the game's module starts, in the page only: the worker threads load this file too.
if (typeof document !== 'undefined') {
  (function () {
    const kDataDir = '/data';
    const kAutomationDir = '/automation';
    const kAspect = 9 / 16;  // the game's portrait layout
    const canvas = document.getElementById('canvas');
    const status = document.getElementById('status');
    const params = new URLSearchParams(location.search);
    // Scripts drive taps, sales and purchases: a link from elsewhere must not play for the player.
    const local = ['localhost', '127.0.0.1', '[::1]'].includes(location.hostname);

    // A portrait screen narrower than the game is filled; a wider one shows the game at its own aspect.
    function fit() {
      const width = innerWidth / innerHeight < kAspect ? innerWidth : Math.round(innerHeight * kAspect);
      canvas.style.width = width + 'px';
      canvas.style.height = innerHeight + 'px';
      return [width, innerHeight];
    }
    // Before the game's own resize handler, which reads the size set here.
    addEventListener('resize', fit);
    const [width, height] = fit();

    Module.canvas = canvas;
    Module.arguments = ['--data-dir', kDataDir, '--window', width + 'x' + height];
    Module.setStatus = function (text) {
      const progress = status.querySelector('progress');
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (parts) {
        progress.max = Number(parts[2]);
        progress.value = Number(parts[1]);
      }
    };
    Module.bwInteractive = function (ms) {
      status.className = 'done';
      Module.bwInteractiveMs = ms;
      console.log('[brindlewick] gallery interactive at ' + Math.round(ms) + ' ms');
    };
    Module.bwScriptFinished = function () {
      Module.bwScriptDone = true;
      console.log('[brindlewick] script finished');
    };
    // What the game printed and how long each frame of the page took, with the page's clock: for the
    // browser test's figures, and for a look in the developer tools.
    const kKept = 20000;
    Module.bwLines = [];
    Module.bwFrames = [];
    Module.print = function (text) {
      console.log(text);
      if (Module.bwLines.push([performance.now(), text]) > kKept) Module.bwLines.shift();
    };
    requestAnimationFrame(function tick(previous) {
      requestAnimationFrame(function (now) {
        if (Module.bwFrames.push([now, now - previous]) > kKept) Module.bwFrames.shift();
        tick(now);
      });
    });
    Module.bwStopped = function (exitCode) {
      Module.bwExitCode = exitCode;
      console.log('[brindlewick] stopped with exit code ' + exitCode);
    };

    // Every write of the data folder is followed by a write-back to IndexedDB; writes that come while
    // one runs are gathered into the next.
    let syncing = false;
    let pending = false;
    Module.bwDataSyncs = 0;
    Module.bwPersistData = function persist() {
      if (syncing) {
        pending = true;
        return;
      }
      syncing = true;
      FS.syncfs(false, function (error) {
        syncing = false;
        // A write that lands while the folder is being read (a file renamed under it) fails the pass:
        // the next one takes the folder as it is then.
        if (error) {
          console.warn('[brindlewick] keeping the saved game in this browser failed once (' + error + '); trying again');
          pending = true;
        }
        if (pending) {
          pending = false;
          persist();
        } else {
          ++Module.bwDataSyncs;
        }
      });
    };
    Module.bwDataIdle = function () { return !syncing && !pending; };

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
      FS.mkdir(kDataDir);
      FS.mount(IDBFS, {}, kDataDir);
      addRunDependency('bw-data');
      FS.syncfs(true, function (error) {
        if (error) console.error('[brindlewick] the saved game could not be read from this browser: ' + error);
        removeRunDependency('bw-data');
      });
      FS.mkdir(kAutomationDir);
      FS.chdir(kAutomationDir);
      const script = params.get('script');
      if (script === null) return;
      if (!local) {
        console.warn('[brindlewick] ignoring the script in the address: scripts run only on a page served from this machine');
        return;
      }
      FS.writeFile(kAutomationDir + '/script.txt', script);
      Module.arguments.push('--script', kAutomationDir + '/script.txt');
    });
  })();
}
