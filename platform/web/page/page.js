// The page's side of the game (WebPlatform, FetchHttpClient and WebMain call into it).
Module.cratelune = (function () {
  var backs = 0;  // presses of the back button not yet seen by the game
  // What was typed, in order: text, with "\b" for a backspace and "\n" for enter.
  var typed = '';
  var keyboardWanted = false;
  var fetches = {};
  var nextFetch = 1;
  var syncing = false;
  var syncAgain = false;
  var field = null;

  function fieldElement() {
    if (field) return field;
    field = document.getElementById('cratelune-text');
    if (!field) return null;
    // Keys typed into the field are the game's text alone: SDL, listening on the window, must
    // not see them as well, except Escape.
    field.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') return;
      e.stopPropagation();
      if (e.key === 'Backspace' && !field.value) { typed += '\b'; e.preventDefault(); }
      if (e.key === 'Enter') { typed += '\n'; e.preventDefault(); }
    });
    field.addEventListener('keyup', function (e) { if (e.key !== 'Escape') e.stopPropagation(); });
    field.addEventListener('keypress', function (e) { e.stopPropagation(); });
    field.addEventListener('input', function (e) {
      if (e.inputType === 'deleteContentBackward' && !field.value) typed += '\b';
      if (field.value) typed += field.value.replace(/[\b\n]/g, '');
      field.value = '';
    });
    return field;
  }

  function showKeyboard() {
    var f = fieldElement();
    if (f && keyboardWanted && document.activeElement !== f) f.focus({preventScroll: true});
  }

  // Browsers keep sound off until a touch, click or key: each one tries to turn it on, and a tap
  // is also the gesture a phone's keyboard needs.
  function onGesture() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    showKeyboard();
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onGesture, true);
  });

  // The phone's back button walks the page's history: one step stays pushed, and going back
  // over it is the game's Escape.
  if (window.history && history.pushState) {
    history.pushState({cratelune: true}, '');
    window.addEventListener('popstate', function () {
      backs++;
      history.pushState({cratelune: true}, '');
    });
  }

  // The second asset package, fetched after the first frame (again and again, more slowly each
  // time, while the network fails) and handed to its loader, which makes its files.
  var lateData = null;
  var lateTaken = false;  // its loader has begun making the files
  var lateWait = 1000;
  function loadLate() {
    fetch('cratelune-late.data', {credentials: 'omit'})
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (data) {
        lateData = data;
        Module.monitorRunDependencies = function (left) { if (left === 0 && lateTaken) api.lateReady = true; };
        addLateLoader();
      })
      .catch(function (e) { retryLate(loadLate, 'the late assets did not arrive (' + e.message + ')'); });
  }
  function addLateLoader() {
    var script = document.createElement('script');
    script.src = 'cratelune-late.js';
    script.onerror = function () {
      script.remove();
      retryLate(addLateLoader, 'the late assets\' loader did not load');
    };
    document.body.appendChild(script);
  }
  function retryLate(step, why) {
    console.error('cratelune: ' + why + '; trying again');
    setTimeout(step, lateWait);
    lateWait = Math.min(2 * lateWait, 30000);
  }
  // The file packager's loader asks for its package here before it would fetch it itself (as it
  // does when what came is not the whole package).
  Module.getPreloadedPackage = function (name, size) {
    if (name.indexOf('cratelune-late.data') < 0) return null;
    var data = lateData;
    lateData = null;
    lateTaken = true;
    return data && data.byteLength === size ? data : null;
  };

  function syncSave() {
    if (!api.saveReady) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('cratelune: the save could not be stored in IndexedDB: ' + err);
      syncing = false;
      if (syncAgain) { syncAgain = false; syncSave(); }
      else api.syncs++;
    });
  }
  function leaving() {
    if (Module._CrateluneKeepGame) Module._CrateluneKeepGame();
    syncSave();
  }
  document.addEventListener('visibilitychange', function () { if (document.hidden) leaving(); });
  window.addEventListener('pagehide', leaving);

  var api = {
    saveReady: false,
    syncs: 0,
    takeBack: function () {
      if (backs <= 0) return false;
      backs--;
      return true;
    },
    // The next step of the typing for one frame: a run of text, or one backspace or enter alone,
    // so that keys pressed quickly still reach the game in the order they were pressed.
    takeTyped: function () {
      var cut = typed.search(/[\b\n]/);
      var step = cut === 0 ? typed[0] : cut < 0 ? typed : typed.slice(0, cut);
      typed = typed.slice(step.length);
      return step;
    },
    wantKeyboard: function (on) {
      keyboardWanted = on;
      var f = fieldElement();
      if (!f) return;
      if (on) showKeyboard(); else if (document.activeElement === f) f.blur();
    },
    mountSave: function (folder) {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, function (err) {
        if (err) console.error('cratelune: the save could not be read from IndexedDB: ' + err);
        api.saveReady = true;
      });
    },
    syncSave: syncSave,
    lateReady: false,
    startedAt: null,  // performance.now() at the game's first frame
    started: function () {
      api.startedAt = performance.now();
      console.log('cratelune: started');
      if (Module.onGameStarted) Module.onGameStarted();
      // After this frame is drawn.
      setTimeout(loadLate, 0);
    },
    fetchStart: function (url, limit, milliseconds) {
      var id = nextFetch++;
      var entry = {state: 0, body: new Uint8Array(0), error: ''};
      fetches[id] = entry;
      var controller = new AbortController();
      var timer = setTimeout(function () { controller.abort(); }, milliseconds);
      function fail(why) {
        if (entry.state !== 0) return;
        entry.state = 2;
        entry.error = why;
        clearTimeout(timer);
        controller.abort();
      }
      // Only a 2xx answer is a success; a redirect fails like any other status.
      fetch(url, {signal: controller.signal, redirect: 'error', credentials: 'omit', cache: 'no-store'})
        .then(function (response) {
          if (!response.ok) return fail('HTTP ' + response.status);
          // A 204 or 205 answer has no body at all, not an empty one.
          if (!response.body) {
            entry.state = 1;
            clearTimeout(timer);
            return;
          }
          var reader = response.body.getReader();
          var chunks = [];
          var total = 0;
          function pump() {
            return reader.read().then(function (step) {
              if (entry.state !== 0) return;
              if (step.done) {
                var body = new Uint8Array(total);
                var at = 0;
                chunks.forEach(function (c) { body.set(c, at); at += c.length; });
                entry.body = body;
                entry.state = 1;
                clearTimeout(timer);
                return;
              }
              total += step.value.length;
              if (total > limit) return fail('the answer is longer than ' + limit + ' bytes');
              chunks.push(step.value);
              return pump();
            });
          }
          return pump();
        })
        .catch(function (e) {
          fail(controller.signal.aborted ? 'timed out' : 'no answer (' + (e && e.name || 'error') + ')');
        });
      return id;
    },
    fetch: function (id) { return fetches[id] || {state: 2, body: new Uint8Array(0), error: 'unknown request'}; },
    fetchForget: function (id) { delete fetches[id]; },
    dump: function () { return JSON.parse(Module.UTF8ToString(Module._CrateluneDump())); },
  };
  return api;
})();
