// The host script of the interview pages. The application injects it into
// every interview page, in a script world of its own beside the page's
// scripts, and it does all the page work for the application:
//  - it describes the element the user clicks, drags or drops on and hands
//    that description to the bridge object "InterviewForward";
//  - it describes the loaded page once (t1Describe) and applies the one
//    patch the application answers (t1Apply): captions, amounts, hidden
//    parts, the spouse's background, lists of form copies, check boxes.
(function () {
  'use strict';
  if (window.t1Describe) return;

  var bridge = null;
  var waiting = [];
  function send(method, arg) {
    if (bridge) { if (arg === undefined) bridge[method](); else bridge[method](arg); }
    else waiting.push([method, arg]);
  }
  if (typeof QWebChannel !== 'undefined' && window.qt && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.InterviewForward;
      var w = waiting;
      waiting = [];
      w.forEach(function (m) { send(m[0], m[1]); });
    });
  }

  function element(node) {
    if (node && node.nodeType !== 1) node = node.parentNode;
    return node;
  }
  function describe(e) {
    var p = e.parentNode;
    return JSON.stringify({
      tag: e.tagName || '', id: e.id || '', title: e.getAttribute('title') || '',
      href: e.getAttribute('href') || '', target: e.getAttribute('target') || '',
      parentHref: p && p.getAttribute ? (p.getAttribute('href') || '') : '',
      type: e.type || '', checked: !!e.checked, text: e.innerText || ''
    });
  }

  document.addEventListener('click', function (ev) {
    var e = element(ev.target);
    if (!e) return;
    var tag = e.tagName;
    if (tag !== 'A' && tag !== 'IMG' && tag !== 'INPUT' && tag !== 'BUTTON') return;
    if (tag === 'A' || tag === 'IMG' || tag === 'BUTTON') ev.preventDefault();
    send('eventLinkClick', describe(e));
  }, true);
  // Enter or Space on an arrow that has the focus acts as a click on it.
  document.addEventListener('keydown', function (ev) {
    var e = element(ev.target);
    if (!e || e.tagName !== 'IMG' || e.getAttribute('role') !== 'button') return;
    if (ev.key !== 'Enter' && ev.key !== ' ') return;
    ev.preventDefault();
    send('eventLinkClick', describe(e));
  }, true);
  document.addEventListener('dragstart', function (ev) {
    var e = element(ev.target);
    if (e && e.tagName !== 'A' && e.parentNode && e.parentNode.tagName === 'A') e = e.parentNode;
    if (e) send('eventDragStart', describe(e));
  }, true);
  document.addEventListener('dragover', function (ev) {
    var e = element(ev.target);
    if (e && e.id === 'bin') ev.preventDefault();
  }, true);
  document.addEventListener('drop', function (ev) {
    var e = element(ev.target);
    if (!e) return;
    ev.preventDefault();
    send('eventDrop', describe(e));
  }, true);

  function byTag(tag) { return Array.prototype.slice.call(document.getElementsByTagName(tag)); }
  function appendStyle(e, text) { e.setAttribute('style', (e.getAttribute('style') || '') + text); }

  window.t1Describe = function () {
    return JSON.stringify({
      body: byTag('body').length > 0,
      spans: byTag('span').map(function (s) { return s.id || ''; }),
      lists: byTag('ul').map(function (u) { return { id: u.id || '', html: u.innerHTML }; }),
      inputs: byTag('input').map(function (i) { return { id: i.id || '', type: i.type || '' }; })
    });
  };

  window.t1CheckBoxes = function () {
    return JSON.stringify(byTag('input').filter(function (i) { return i.type === 'checkbox'; })
      .map(function (i) { return { id: i.id || '', checked: !!i.checked }; }));
  };

  window.t1Apply = function (json) {
    var p = JSON.parse(json);
    var spans = byTag('span'), lists = byTag('ul'), inputs = byTag('input');
    p.spans.forEach(function (c) {
      var s = spans[c.i];
      if (!s) return;
      // A return's names and entries: shown as text, never read as markup.
      if (c.text !== undefined) s.textContent = c.text;
      if (c.style) appendStyle(s, c.style);
      if (c.hide) Array.prototype.forEach.call(s.children, function (k) { appendStyle(k, ';display:none'); });
    });
    if (p.body) { var b = byTag('body')[0]; if (b) appendStyle(b, p.body); }
    p.lists.forEach(function (c) { if (lists[c.i]) lists[c.i].innerHTML = c.html; });
    p.inputs.forEach(function (c) {
      var i = inputs[c.i];
      if (!i) return;
      if (c.checked !== undefined) i.checked = c.checked;
      if (c.disabled !== undefined) i.disabled = c.disabled;
    });
    if (p.single) {
      byTag('a').concat(byTag('tr')).forEach(function (e) {
        if ((e.tagName === 'A' && e.id === 'couple') || (e.tagName === 'TR' && e.id === 'second')) appendStyle(e, ';display:none');
      });
    }
    document.documentElement.setAttribute('data-t1-decorated', '1');
  };

  window.t1HidePopup = function () {
    byTag('div').forEach(function (d) {
      if (d.id !== 'Popup' || !d.hasAttribute('style')) return;
      d.setAttribute('style', d.getAttribute('style').replace(/display: block/gi, 'display: none'));
    });
  };
  function listOf(form) {
    return byTag('ul').filter(function (u) { return u.id === 'form_' + form; })[0] || null;
  }
  window.t1ListHtml = function (form) { var u = listOf(form); return u ? u.innerHTML : null; };
  window.t1SetList = function (form, html) { var u = listOf(form); if (u) u.innerHTML = html; };
})();
