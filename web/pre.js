// Runs before the program: the page's options become command-line arguments, the data folder is
// an IndexedDB-backed folder restored before main() and saved after every change, and sound starts
// on the first tap (browsers keep audio suspended until the user acts).
(function () {
  // URL options the page accepts, and nothing else: ?autoplay&autoplay-games=2&seed=3&level=GAME5
  var flags = { autoplay: 0, verbose: 0 };
  var valued = { 'autoplay-games': /^[0-9]{1,3}$/, seed: /^[0-9]{1,9}$/, level: /^(GAME[0-9]{1,2}|HOME[12])$/ };
  var args = [];
  var params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  params.forEach(function (value, key) {
    if (key in flags) args.push('--' + key);
    else if (key in valued && valued[key].test(value)) args.push('--' + key, value);
  });
  Module['arguments'] = args;

  var DATA = '/data';
  var syncing = false, again = false, timer = 0, failures = 0;
  function save() {
    timer = 0;
    if (syncing) { again = true; return; }
    syncing = true;
    // IDBFS writes every changed file in one IndexedDB transaction: a reload in the middle keeps
    // either the old or the new set, never half of it.
    FS.syncfs(false, function (err) {
      syncing = false;
      // A file renamed or removed while the set was read (a temporary file of an atomic write)
      // fails this round; the next one sees the folder as it is now.
      if (err && ++failures > 20) console.error('Data folder: saving to IndexedDB keeps failing: ' + err);
      if (!err) failures = 0;
      if (err || again) { again = false; if (!timer) timer = setTimeout(save, err ? 200 : 0); }
    });
  }
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(DATA + '/') !== 0) return;
    if (!timer) timer = setTimeout(save, 30);
  }
  function wrap(name, pathOf) {
    var orig = FS[name];
    FS[name] = function () {
      var r = orig.apply(this, arguments);
      changed(pathOf.apply(null, arguments));
      return r;
    };
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    ENV['XDG_DATA_HOME'] = DATA;
    if (Module['houseAdsUrl']) ENV['ZUBBY_HOUSE_ADS_URL'] = Module['houseAdsUrl'];
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('data-folder');
    FS.syncfs(true, function (err) {
      if (err) console.error('Data folder: reading IndexedDB failed, starting empty: ' + err);
      wrap('rename', function (from, to) { return to; });
      wrap('unlink', function (p) { return p; });
      wrap('rmdir', function (p) { return p; });
      wrap('close', function (stream) { return stream && stream.path; });
      removeRunDependency('data-folder');
    });
  });
  // Copies one rectangle of the engine's picture (32-bit pixels, blue in the low byte) to the
  // canvas, keeping one full-size ImageData between frames. The picture has the window's size in
  // CSS pixels; the canvas is kept at that size (SDL sets it to device pixels on a resize), and
  // the browser scales it to the screen.
  var image = null, context = null;
  Module['presentRect'] = function (ptr, pitch, w, h, x, y, rw, rh) {
    var canvas = Module['canvas'];
    var whole = false;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      context = null;
      whole = true;  // resizing the canvas cleared it
    }
    if (!context) context = canvas.getContext('2d');
    if (!image || image.width !== w || image.height !== h) image = context.createImageData(w, h);
    var out = new Uint32Array(image.data.buffer);
    var heap = HEAPU32;
    for (var row = y; row < y + rh; row++) {
      var src = (ptr + row * pitch) / 4 + x, dst = row * w + x, end = dst + rw;
      while (dst < end) {
        var p = heap[src++];
        out[dst++] = 0xff000000 | ((p & 0xff) << 16) | (p & 0xff00) | ((p >>> 16) & 0xff);
      }
    }
    if (whole) context.putImageData(image, 0, 0);
    else context.putImageData(image, 0, 0, x, y, rw, rh);
  };

  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', function () { if (timer) { clearTimeout(timer); save(); } });

    // Every audio context the program makes, resumed on the first user gesture.
    var contexts = [];
    ['AudioContext', 'webkitAudioContext'].forEach(function (name) {
      var Orig = window[name];
      if (!Orig) return;
      window[name] = function (opts) {
        var ctx = new Orig(opts);
        contexts.push(ctx);
        return ctx;
      };
      window[name].prototype = Orig.prototype;
    });
    var resume = function () {
      contexts.forEach(function (c) { if (c.state !== 'running') c.resume(); });
    };
    ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (ev) {
      window.addEventListener(ev, resume, { capture: true, passive: true });
    });
  }
})();
