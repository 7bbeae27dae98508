// The page's side of the Web Audio mixer (WebAudioMixer.cpp, through PageAudioGraph.cpp). The
// graph: each voice's buffer source → its declick fade → the voice's gain → the master (and the
// echo's send) → the limiter → the speakers. The C++ side keeps the voices' positions itself;
// nothing here is asked where a source is.
//
// For the page: Module.unlockAudio() on the first touch, click or key (browsers keep a context
// silent until then); the context is suspended while the tab is hidden. For tests:
// Module.startAudioCapture() / Module.stopAudioCapture() (a promise of the master mix after the
// limiter, as an interleaved stereo Float32Array) and Module.audioInfo().
mergeInto(LibraryManager.library, {
  $RevAudio: {
    ctx: null,
    master: null,   // every voice and echo sums here
    output: null,   // the limiter: the last node before the speakers
    declick: 0.005,
    buffers: [],
    voices: [],
    echoes: [],
    unlocked: false,
    resumeWhenShown: false,
    capture: null,

    // The first free slot of a list of handles.
    put: function (list, item) {
      for (var i = 0; i < list.length; ++i) {
        if (!list[i]) { list[i] = item; return i; }
      }
      list.push(item);
      return list.length - 1;
    },

    installPageHooks: function () {
      Module.unlockAudio = RevAudio.unlock;
      Module.startAudioCapture = RevAudio.startCapture;
      Module.stopAudioCapture = RevAudio.stopCapture;
      Module.audioInfo = function () {
        var ctx = RevAudio.ctx;
        if (!ctx) return {state: 'none'};
        return {state: ctx.state, sampleRate: ctx.sampleRate, currentTime: ctx.currentTime,
                limiter: RevAudio.limiterKind, capturing: !!RevAudio.capture};
      };
    },

    // Inside a touch's or a key's handler: the one moment a browser lets a context start. iOS
    // also wants something played in that moment; one silent frame does.
    unlock: function () {
      RevAudio.unlocked = true;
      var ctx = RevAudio.ctx;
      if (!ctx || document.hidden) return Promise.resolve();
      try {
        var silent = ctx.createBufferSource();
        silent.buffer = ctx.createBuffer(1, 1, ctx.sampleRate);
        silent.connect(ctx.destination);
        silent.start(0);
      } catch (e) {}
      return ctx.state === 'running' ? Promise.resolve() : ctx.resume();
    },

    // A hidden tab plays nothing: the context stops, and with it the context's clock, so the
    // voices' positions stand still with what is heard.
    followVisibility: function () {
      var ctx = RevAudio.ctx;
      if (!ctx || ctx.state === 'closed') return;
      if (document.hidden) {
        RevAudio.resumeWhenShown = RevAudio.resumeWhenShown || ctx.state === 'running';
        ctx.suspend();
      } else if (RevAudio.resumeWhenShown || RevAudio.unlocked) {
        RevAudio.resumeWhenShown = false;
        ctx.resume();
      }
    },

    // The desktop's limiter (platform/openal/OutputLimiter.h) as an audio worklet: untouched below
    // -3 dBFS, above it the gain falls at once onto a soft curve under -1 dBFS, holds 25 ms and
    // recovers over 120 ms. A page that is no secure context has no worklets; it keeps the
    // limiter's static curve on a wave shaper, which rounds the crests off instead of scaling.
    limiterSource: [
      'var KNEE = 0.70794578, CEILING = 0.89125094, SPAN = CEILING - KNEE;',
      'function gainFor(peak) {',
      '  if (!(peak > KNEE)) return 1;',
      '  return (KNEE + SPAN * Math.tanh((peak - KNEE) / SPAN)) / peak;',
      '}',
      'class RevstandLimiter extends AudioWorkletProcessor {',
      '  constructor() {',
      '    super();',
      '    this.holdFrames = Math.floor(0.025 * sampleRate);',
      '    this.release = Math.exp(-1 / (0.12 * sampleRate));',
      '    this.held = 0;',
      '    this.reduction = 0;',
      '  }',
      '  process(inputs, outputs) {',
      '    var input = inputs[0], output = outputs[0];',
      '    var outL = output[0], outR = output[1] || output[0];',
      '    if (!input || input.length === 0) { outL.fill(0); outR.fill(0); return true; }',
      '    var inL = input[0], inR = input[1] || input[0];',
      '    for (var i = 0; i < outL.length; ++i) {',
      '      var l = inL[i], r = inR[i];',
      '      var wanted = 1 - gainFor(Math.max(Math.abs(l), Math.abs(r)));',
      '      if (this.held > 0) --this.held; else this.reduction *= this.release;',
      '      if (wanted >= this.reduction) {',
      '        this.reduction = wanted;',
      '        this.held = wanted > 0 ? this.holdFrames : 0;',
      '      }',
      '      if (this.reduction < 1e-6) this.reduction = 0;',
      '      var g = 1 - this.reduction;',
      '      if (g !== 1) {',
      '        l = Math.min(CEILING, Math.max(-CEILING, l * g));',
      '        r = Math.min(CEILING, Math.max(-CEILING, r * g));',
      '      }',
      '      outL[i] = l;',
      '      outR[i] = r;',
      '    }',
      '    return true;',
      '  }',
      '}',
      "registerProcessor('revstand-limiter', RevstandLimiter);",
      // The tap for tests: every quantum of the master mix, on the audio thread itself, so none is
      // lost however late the page's own thread runs; handed over in blocks, the last one when asked.
      'class RevstandCapture extends AudioWorkletProcessor {',
      '  constructor() {',
      '    super();',
      '    this.block = new Float32Array(2 * 8192);',
      '    this.at = 0;',
      '    this.port.onmessage = () => { this.hand(); this.port.postMessage(null); };',
      '  }',
      '  hand() {',
      '    if (this.at > 0) this.port.postMessage(this.block.slice(0, this.at));',
      '    this.at = 0;',
      '  }',
      '  process(inputs) {',
      '    var input = inputs[0], frames = 128;',
      '    var l = input && input[0], r = input && (input[1] || input[0]);',
      '    for (var i = 0; i < frames; ++i) {',
      '      this.block[this.at++] = l ? l[i] : 0;',
      '      this.block[this.at++] = r ? r[i] : 0;',
      '    }',
      '    if (this.at === this.block.length) this.hand();',
      '    return true;',
      '  }',
      '}',
      "registerProcessor('revstand-capture', RevstandCapture);"
    ].join('\n'),

    makeShaper: function (ctx) {
      var knee = 0.70794578, ceiling = 0.89125094, span = ceiling - knee;
      var points = 8193;  // odd, so 0 and ±knee's neighbourhood fall on the curve's points
      var curve = new Float32Array(points);
      for (var i = 0; i < points; ++i) {
        var x = 2 * i / (points - 1) - 1, a = Math.abs(x);
        var y = a <= knee ? a : knee + span * Math.tanh((a - knee) / span);
        curve[i] = x < 0 ? -y : y;
      }
      var shaper = ctx.createWaveShaper();
      shaper.curve = curve;
      shaper.oversample = 'none';
      return shaper;
    },

    setOutput: function (node, kind) {
      var ctx = RevAudio.ctx;
      if (RevAudio.output) {
        RevAudio.master.disconnect(RevAudio.output);
        RevAudio.output.disconnect();
      }
      RevAudio.master.connect(node);
      node.connect(ctx.destination);
      RevAudio.output = node;
      RevAudio.limiterKind = kind;
      if (RevAudio.capture) node.connect(RevAudio.capture.node);
    },

    makeLimiter: function () {
      var ctx = RevAudio.ctx;
      RevAudio.setOutput(RevAudio.makeShaper(ctx), 'curve');
      if (!ctx.audioWorklet || typeof AudioWorkletNode === 'undefined') return;
      var url = URL.createObjectURL(new Blob([RevAudio.limiterSource], {type: 'application/javascript'}));
      ctx.audioWorklet.addModule(url).then(function () {
        URL.revokeObjectURL(url);
        var node = new AudioWorkletNode(ctx, 'revstand-limiter', {
          numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [2],
          channelCount: 2, channelCountMode: 'explicit', channelInterpretation: 'speakers'});
        RevAudio.worklets = true;
        RevAudio.setOutput(node, 'worklet');
      }).catch(function (e) {
        console.warn('revstand: the limiter stays a fixed curve:', e);
      });
    },

    // The capture: an audio worklet where the page may have them, else a script processor, which
    // loses blocks whenever the page's thread is late.
    startCapture: function () {
      var ctx = RevAudio.ctx;
      if (!ctx) throw new Error('no audio context');
      if (RevAudio.capture) return;
      var capture = {chunks: [], frames: 0};
      var keep = function (chunk) {
        capture.chunks.push(chunk);
        capture.frames += chunk.length / 2;
      };
      if (RevAudio.worklets) {
        capture.node = new AudioWorkletNode(ctx, 'revstand-capture', {
          numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [1],
          channelCount: 2, channelCountMode: 'explicit', channelInterpretation: 'speakers'});
        capture.node.port.onmessage = function (event) {
          if (event.data) keep(event.data);
          else if (capture.flushed) capture.flushed();
        };
      } else {
        capture.node = ctx.createScriptProcessor(4096, 2, 2);
        capture.node.onaudioprocess = function (event) {
          var l = event.inputBuffer.getChannelData(0), r = event.inputBuffer.getChannelData(1);
          var chunk = new Float32Array(2 * l.length);
          for (var i = 0; i < l.length; ++i) { chunk[2 * i] = l[i]; chunk[2 * i + 1] = r[i]; }
          keep(chunk);
        };
      }
      RevAudio.output.connect(capture.node);
      // A tap only runs while it leads somewhere; what it gives is silence.
      capture.node.connect(ctx.destination);
      RevAudio.capture = capture;
    },

    // A promise of everything the tap heard, interleaved stereo at the context's sample rate.
    stopCapture: function () {
      var capture = RevAudio.capture;
      if (!capture) return Promise.resolve(new Float32Array(0));
      RevAudio.capture = null;
      var finish = function () {
        RevAudio.output.disconnect(capture.node);
        capture.node.disconnect();
        var all = new Float32Array(2 * capture.frames), at = 0;
        capture.chunks.forEach(function (chunk) { all.set(chunk, at); at += chunk.length; });
        return all;
      };
      if (!capture.node.port || RevAudio.ctx.state !== 'running') return Promise.resolve(finish());
      return new Promise(function (resolve) {
        capture.flushed = function () { resolve(finish()); };
        capture.node.port.postMessage('hand over');
      });
    },

    // A source let go fades out over the declick time and then goes.
    retire: function (playing) {
      if (!playing || playing.ended) return;
      var t = RevAudio.ctx.currentTime;
      playing.fade.gain.cancelScheduledValues(t);
      playing.fade.gain.setTargetAtTime(0, t, RevAudio.declick / 4);
      try { playing.node.stop(t + 2 * RevAudio.declick); } catch (e) {}
    },

    // A voice let go leaves the graph once the last of its sources has faded out.
    release: function (voice) {
      if (voice.destroyed && voice.sounding === 0) voice.gain.disconnect();
    }
  },
  $RevAudio__postset: 'RevAudio.installPageHooks();',

  revstand_audio_open__deps: ['$RevAudio'],
  revstand_audio_open: function (declickSeconds) {
    var Context = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Context) return 0;
    try {
      RevAudio.ctx = new Context({latencyHint: 'interactive'});
    } catch (e) {
      console.warn('revstand: no audio context:', e);
      return 0;
    }
    RevAudio.declick = declickSeconds;
    RevAudio.master = RevAudio.ctx.createGain();
    RevAudio.makeLimiter();
    document.addEventListener('visibilitychange', RevAudio.followVisibility);
    if (document.hidden) RevAudio.followVisibility();
    else if (RevAudio.unlocked) RevAudio.ctx.resume();
    return 1;
  },

  // M's mute: the master's gain, ramped as a declick, so that the voices' clocks go on.
  revstand_audio_master_muted__deps: ['$RevAudio'],
  revstand_audio_master_muted: function (muted) {
    var gain = RevAudio.master.gain;
    var now = RevAudio.ctx.currentTime;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(muted ? 0 : 1, now + RevAudio.declick);
  },

  revstand_audio_now__deps: ['$RevAudio'],
  revstand_audio_now: function () { return RevAudio.ctx.currentTime; },

  revstand_audio_buffer_create__deps: ['$RevAudio'],
  revstand_audio_buffer_create: function (channels, frames, sampleRate, samples) {
    try {
      var buffer = RevAudio.ctx.createBuffer(channels, frames, sampleRate);
      for (var c = 0; c < channels; ++c) {
        buffer.getChannelData(c).set(HEAPF32.subarray((samples >> 2) + c * frames, (samples >> 2) + (c + 1) * frames));
      }
      return RevAudio.put(RevAudio.buffers, buffer);
    } catch (e) {
      console.warn('revstand: the browser refused a sound:', e);
      return -1;
    }
  },

  revstand_audio_buffer_destroy__deps: ['$RevAudio'],
  revstand_audio_buffer_destroy: function (buffer) { RevAudio.buffers[buffer] = null; },

  revstand_audio_voice_create__deps: ['$RevAudio'],
  revstand_audio_voice_create: function () {
    var gain = RevAudio.ctx.createGain();
    gain.connect(RevAudio.master);
    return RevAudio.put(RevAudio.voices, {gain: gain, send: null, playing: null, sounding: 0, destroyed: false});
  },

  revstand_audio_voice_destroy__deps: ['$RevAudio'],
  revstand_audio_voice_destroy: function (id) {
    var voice = RevAudio.voices[id];
    RevAudio.voices[id] = null;
    RevAudio.retire(voice.playing);
    voice.destroyed = true;
    RevAudio.release(voice);
  },

  revstand_audio_voice_start__deps: ['$RevAudio'],
  revstand_audio_voice_start: function (id, buffer, offset, rate, loop, fadeIn, length) {
    var ctx = RevAudio.ctx, voice = RevAudio.voices[id], t = ctx.currentTime;
    RevAudio.retire(voice.playing);
    var node = ctx.createBufferSource();
    node.buffer = RevAudio.buffers[buffer];
    node.loop = !!loop;
    node.loopStart = 0;
    node.loopEnd = length;
    node.playbackRate.value = rate;
    var fade = ctx.createGain();
    if (fadeIn) {
      fade.gain.setValueAtTime(0, t);
      fade.gain.linearRampToValueAtTime(1, t + RevAudio.declick);
    }
    node.connect(fade);
    fade.connect(voice.gain);
    var playing = {node: node, fade: fade, ended: false};
    node.onended = function () {
      playing.ended = true;
      node.disconnect();
      fade.disconnect();
      --voice.sounding;
      RevAudio.release(voice);
    };
    node.start(t, offset);
    ++voice.sounding;
    voice.playing = playing;
  },

  revstand_audio_voice_halt__deps: ['$RevAudio'],
  revstand_audio_voice_halt: function (id) {
    var voice = RevAudio.voices[id];
    RevAudio.retire(voice.playing);
    voice.playing = null;
  },

  revstand_audio_voice_rate__deps: ['$RevAudio'],
  revstand_audio_voice_rate: function (id, rate) {
    var playing = RevAudio.voices[id].playing;
    if (playing) playing.node.playbackRate.setValueAtTime(rate, RevAudio.ctx.currentTime);
  },

  revstand_audio_voice_loop__deps: ['$RevAudio'],
  revstand_audio_voice_loop: function (id, loop) {
    var playing = RevAudio.voices[id].playing;
    if (playing) playing.node.loop = !!loop;
  },

  // A voice that sounds glides to its new gain; a quiet one takes it at once, so that its first
  // sound starts at its level.
  revstand_audio_voice_gain__deps: ['$RevAudio'],
  revstand_audio_voice_gain: function (id, gain) {
    var voice = RevAudio.voices[id], t = RevAudio.ctx.currentTime, param = voice.gain.gain;
    param.cancelScheduledValues(t);
    if (voice.playing && !voice.playing.ended) param.setTargetAtTime(gain, t, RevAudio.declick / 4);
    else param.setValueAtTime(gain, t);
  },

  revstand_audio_voice_send__deps: ['$RevAudio'],
  revstand_audio_voice_send: function (id, echo) {
    var voice = RevAudio.voices[id];
    var send = echo >= 0 ? RevAudio.echoes[echo] : null;
    if (voice.send === send) return;
    if (voice.send) voice.gain.disconnect(voice.send.input);
    voice.send = send;
    if (send) voice.gain.connect(send.input);
  },

  // An echo every `delay`, each `decay` times the one before, the first at the wet mix's level.
  revstand_audio_echo_create__deps: ['$RevAudio', 'revstand_audio_echo_set'],
  revstand_audio_echo_create: function (delay, decay, wetMix) {
    var ctx = RevAudio.ctx;
    var echo = {input: ctx.createGain(), delay: ctx.createDelay(1), feedback: ctx.createGain(), wet: ctx.createGain(),
                fresh: true};
    echo.input.connect(echo.delay);
    echo.delay.connect(echo.feedback);
    echo.feedback.connect(echo.delay);
    echo.delay.connect(echo.wet);
    echo.wet.connect(RevAudio.master);
    var id = RevAudio.put(RevAudio.echoes, echo);
    _revstand_audio_echo_set(id, delay, decay, wetMix);
    return id;
  },

  // A new echo takes its settings at once; a sounding one glides to them, as a jump in the delay
  // or the level of what rings in it would click (the stand's echo button turns the wet mix).
  revstand_audio_echo_set__deps: ['$RevAudio'],
  revstand_audio_echo_set: function (id, delay, decay, wetMix) {
    var echo = RevAudio.echoes[id], t = RevAudio.ctx.currentTime;
    [[echo.delay.delayTime, delay], [echo.feedback.gain, decay], [echo.wet.gain, wetMix]].forEach(function (pair) {
      pair[0].cancelScheduledValues(t);
      if (echo.fresh) pair[0].setValueAtTime(pair[1], t);
      else pair[0].setTargetAtTime(pair[1], t, RevAudio.declick / 4);
    });
    echo.fresh = false;
  },

  // What still rings in the delay fades out, then the nodes go.
  revstand_audio_echo_destroy__deps: ['$RevAudio'],
  revstand_audio_echo_destroy: function (id) {
    var echo = RevAudio.echoes[id], t = RevAudio.ctx.currentTime;
    RevAudio.echoes[id] = null;
    echo.input.disconnect();
    echo.wet.gain.setTargetAtTime(0, t, RevAudio.declick / 4);
    setTimeout(function () {
      echo.delay.disconnect();
      echo.feedback.disconnect();
      echo.wet.disconnect();
    }, 100);
  }
});
