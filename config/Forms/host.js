// The host script of the form pages. The application injects it into every
// form page, in a script world of its own beside the page's scripts, and it
// does all the page work for the application:
//  - it reports each input's text as it is typed, so the application always
//    holds the entry being edited (eventInput);
//  - it sends blur, select and double-click events, with the element's name
//    and value, to the bridge object "EditForward";
//  - it describes the loaded page once (t1Describe) and applies one JSON
//    patch per refresh (t1Apply): values, read-only state, marks, titles,
//    the focus and the on-hold watermark.
(function () {
  'use strict';
  if (window.t1Describe) return;

  var bridge = null;
  var waiting = [];
  function send(method, name, value) {
    if (bridge) bridge[method](name, value);
    else waiting.push([method, name, value]);
  }
  if (typeof QWebChannel !== 'undefined' && window.qt && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.EditForward;
      var w = waiting;
      waiting = [];
      w.forEach(function (m) { bridge[m[0]](m[1], m[2]); });
    });
  }

  function input(e) { return e && e.tagName === 'INPUT' && e.name ? e : null; }
  function select(e) { return e && e.tagName === 'SELECT' && e.name ? e : null; }

  document.addEventListener('focusin', function (ev) {
    var e = input(ev.target);
    if (e) send('eventInput', e.name, e.value);
  }, true);
  document.addEventListener('input', function (ev) {
    var e = input(ev.target);
    if (e) send('eventInput', e.name, e.value);
  }, true);
  document.addEventListener('focusout', function (ev) {
    var e = input(ev.target);
    if (e) send('eventBlur', e.name, e.value);
  }, true);
  document.addEventListener('change', function (ev) {
    var e = select(ev.target);
    if (e) send('eventSelect', e.name, e.value);
  }, true);
  document.addEventListener('dblclick', function (ev) {
    var e = input(ev.target);
    if (e) send('eventDblclick', e.name, e.value);
  }, true);
  // A check box is a one-character input holding "X" when ticked: a click
  // ticks or clears it and the choice is committed at once.
  document.addEventListener('click', function (ev) {
    var e = input(ev.target);
    if (!e || !e.classList.contains('chk') || e.readOnly) return;
    e.value = e.value ? '' : 'X';
    send('eventInput', e.name, e.value);
    send('eventBlur', e.name, e.value);
  }, true);
  // Enter moves on to the next input, as Tab does. A check box takes no
  // typed text: Space ticks or clears it, X ticks it, Backspace and Delete
  // clear it. A key typed into a shaded (calculated) input asks where its
  // amount comes from.
  document.addEventListener('keydown', function (ev) {
    var e = input(ev.target);
    if (!e) return;
    var typed = ev.key && ev.key.length === 1 && !ev.ctrlKey && !ev.metaKey && !ev.altKey;
    if (e.classList.contains('chk') && !e.readOnly && (typed || ev.key === 'Backspace' || ev.key === 'Delete')) {
      ev.preventDefault();
      var v = e.value;
      if (ev.key === ' ') v = e.value ? '' : 'X';
      else if (ev.key === 'x' || ev.key === 'X') v = 'X';
      else if (!typed) v = '';
      if (v !== e.value) {
        e.value = v;
        send('eventInput', e.name, e.value);
        send('eventBlur', e.name, e.value);
      }
      return;
    }
    if (e.readOnly && typed && ev.key !== ' ') {
      ev.preventDefault();
      send('eventDblclick', e.name, e.value);
      return;
    }
    if (ev.key !== 'Enter') return;
    ev.preventDefault();
    var all = Array.prototype.filter.call(document.getElementsByTagName('input'),
                                          function (i) { return !i.readOnly && i.type !== 'hidden'; });
    var k = all.indexOf(e);
    if (k >= 0 && k + 1 < all.length) all[k + 1].focus();
    else e.blur();
  }, true);

  function attr(e, name) { return e.hasAttribute(name) ? e.getAttribute(name) : null; }

  // The words of the row an input sits on: its line code and label.
  function rowLabel(e) {
    var tr = e.closest ? e.closest('tr') : null;
    if (!tr) return '';
    var code = tr.querySelector('td.code'), lbl = tr.querySelector('td.lbl');
    var c = code ? code.textContent.trim() : '', l = lbl ? lbl.textContent.trim() : '';
    if (/^[0-9]{5}$/.test(c)) c = 'Line ' + c;
    return c && l ? c + ' (' + l + ')' : (c || l);
  }

  window.t1Describe = function () {
    var d = { body: document.getElementsByTagName('body').length > 0, watermark: !!document.getElementById('watermarkHold'),
              inputs: [], selects: [], cells: [] };
    var tds = document.getElementsByTagName('td');
    var trs = document.getElementsByTagName('tr');
    var tdIndex = new Map(), trIndex = new Map();
    var i;
    for (i = 0; i < tds.length; i++) tdIndex.set(tds[i], i);
    for (i = 0; i < trs.length; i++) trIndex.set(trs[i], i);
    for (i = 0; i < tds.length; i++) {
      var t = tds[i];
      d.cells.push({ id: t.id || '', style: attr(t, 'style'), bgcolor: attr(t, 'bgcolor'),
                     row: trIndex.has(t.parentNode) ? trIndex.get(t.parentNode) : -1 - i });
    }
    var ins = document.getElementsByTagName('input');
    for (i = 0; i < ins.length; i++) {
      var e = ins[i], cs = window.getComputedStyle(e);
      d.inputs.push({ name: e.name || '', type: e.type || '', style: attr(e, 'style'), size: attr(e, 'size'),
                      readonly: e.hasAttribute('readonly'), title: attr(e, 'title'), value: e.value,
                      fontFamily: cs.fontFamily, fontSize: parseFloat(cs.fontSize) || 0, label: rowLabel(e) });
    }
    var sels = document.getElementsByTagName('select');
    for (i = 0; i < sels.length; i++) {
      var s = sels[i], p = s.parentNode;
      var before = p ? p.previousElementSibling : null, after = p ? p.nextElementSibling : null;
      d.selects.push({ name: s.name || '', value: s.value,
                       left: before && tdIndex.has(before) ? tdIndex.get(before) : -1,
                       right: after && tdIndex.has(after) ? tdIndex.get(after) : -1 });
    }
    return JSON.stringify(d);
  };

  // Gives the focus to the first field after the named one that the user
  // can fill, without scrolling the page.
  window.t1FocusAfter = function (name) {
    var from = document.getElementsByName(name)[0];
    if (!from) return false;
    var all = document.querySelectorAll('input, select');
    for (var i = 0; i < all.length; i++) {
      var e = all[i];
      if (!(from.compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING)) continue;
      if (e.readOnly || e.disabled || e.type === 'hidden' || !e.name) continue;
      e.focus({ preventScroll: true });
      return true;
    }
    return false;
  };

  // A note beside a field: advice on an entry just accepted. It is shown
  // as text above the field (below it at the top of the window), over the
  // rows already filled rather than those the person types into next; it
  // takes no focus and no keys, and goes when clicked, when another note
  // comes or when the page is left.
  window.t1Note = function (name, text) {
    var old = document.getElementById('t1Note');
    if (old) old.parentNode.removeChild(old);
    var field = document.getElementsByName(name)[0];
    if (!field || !document.body) return false;
    var n = document.createElement('div');
    n.id = 't1Note';
    n.setAttribute('role', 'note');
    n.title = 'Click to close';
    n.textContent = text;
    n.style.cssText = 'position:absolute;z-index:1000;max-width:420px;padding:6px 8px;white-space:pre-wrap;' +
      'font:12px sans-serif;color:#222;background:#FFFBD6;border:1px solid #C8B560;border-radius:4px;' +
      'box-shadow:0 2px 6px rgba(0,0,0,.2);cursor:pointer;visibility:hidden;left:0;top:0';
    document.body.appendChild(n);
    var r = field.getBoundingClientRect(), w = n.offsetWidth, h = n.offsetHeight;
    var top = r.top - h - 6 >= 0 ? r.top - h - 6 : r.bottom + 6;
    n.style.left = Math.max(0, r.right + window.scrollX - w) + 'px';
    n.style.top = (top + window.scrollY) + 'px';
    n.style.visibility = 'visible';
    // A click closes it and leaves the focus where it was.
    n.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
    n.addEventListener('click', function () { if (n.parentNode) n.parentNode.removeChild(n); });
    return true;
  };

  function setAttr(e, name, v) {
    if (v === null) e.removeAttribute(name);
    else e.setAttribute(name, v);
  }

  window.t1Apply = function (text) {
    var p = JSON.parse(text);
    var ins = document.getElementsByTagName('input');
    var sels = document.getElementsByTagName('select');
    var tds = document.getElementsByTagName('td');
    (p.inputs || []).forEach(function (x) {
      var e = ins[x[0]], a = x[1];
      if (!e) return;
      if ('value' in a) e.value = a.value;
      if ('style' in a) setAttr(e, 'style', a.style);
      if ('title' in a) setAttr(e, 'title', a.title);
      if ('readonly' in a) {
        setAttr(e, 'readonly', a.readonly ? '' : null);
        setAttr(e, 'tabindex', a.readonly ? '-1' : null);
      }
    });
    (p.selects || []).forEach(function (x) {
      var e = sels[x[0]];
      if (e) e.value = x[1];
    });
    (p.cells || []).forEach(function (x) {
      var e = tds[x[0]], a = x[1];
      if (!e) return;
      if ('style' in a) setAttr(e, 'style', a.style);
      if ('bgcolor' in a) setAttr(e, 'bgcolor', a.bgcolor);
    });
    (p.hide || []).forEach(function (name) {
      Array.prototype.forEach.call(document.getElementsByName(name), function (e) {
        var tr = e.closest('tr');
        if (tr) tr.style.display = 'none';
      });
    });
    if (p.watermark && !document.getElementById('watermarkHold')) {
      var w = document.createElement('div');
      w.id = 'watermarkHold';
      w.textContent = 'ON HOLD';
      document.body.appendChild(w);
    }
    if (p.focus) {
      var f = document.getElementsByName(p.focus)[0];
      if (f) {
        f.focus();
        if (f.select) f.select();
      }
    }
    return true;
  };
})();
