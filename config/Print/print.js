// The print pages' host script: the application runs it in a loaded print
// page, asks what the page holds (info), then hands it one patch (fill):
// the text of each control, the head and foot of each sheet, the watermark
// and the 2D barcodes. Texts are set as text; the heads, feet, watermark and
// barcodes are markup the application built from escaped parts and numbers.
(function () {
  'use strict';
  if (window.t1print) return;

  function frames() { return Array.prototype.slice.call(document.getElementsByTagName('iframe')); }
  function docOf(frame) { try { return frame.contentDocument; } catch (e) { return null; } }
  function all(doc, tag) { return doc ? Array.prototype.slice.call(doc.getElementsByTagName(tag)) : []; }
  function named(el) { var n = el.getAttribute('name'); return n ? n : ''; }

  // Every named input gets a width that fits its character count.
  function widths() {
    frames().forEach(function (frame) {
      var doc = docOf(frame);
      all(doc, 'input').forEach(function (input) {
        if (!named(input)) return;
        var old = input.getAttribute('style') || '';
        var cs = doc.defaultView.getComputedStyle(input);
        var n = parseInt(input.getAttribute('size') || input.size, 10) || 0;
        var f = parseFloat(cs.fontSize) * 3 / 4;
        var w = cs.fontFamily.indexOf('Arial Narrow') >= 0
          ? n * 0.5 * f + (n === 1 ? 10 : 1.5 * f)
          : n * 0.6 * f + (n === 1 ? 3 * f : 3.5 * f);
        input.setAttribute('style', old + '; width:' + Math.trunc(w) + 'px');
      });
    });
  }

  // Room kept on a sheet for the head the page filling moves into it.
  var HEAD_ROOM = 40;

  // The rows of a sheet's form table that stand wholly within `limit`
  // pixels from the sheet's top: the index of the first row past it.
  function firstRowPast(doc, rows, limit) {
    var top = doc.documentElement.getBoundingClientRect().top;
    for (var i = 0; i < rows.length; ++i)
      if (rows[i].getBoundingClientRect().bottom - top > limit) return i;
    return rows.length;
  }

  // A sheet whose rows run past its frame goes on on further sheets of the
  // same look, each with a head and a foot of its own: the rows are moved,
  // never cut. Each frame keeps the number of the sheet it was laid out as
  // (data-sheet), which says where its values come from.
  function paginate() {
    frames().forEach(function (frame, k) { frame.setAttribute('data-sheet', String(k)); });
    var queue = frames();
    while (queue.length) {
      var frame = queue.shift();
      var doc = docOf(frame);
      if (!doc || !doc.body) continue;
      var table = doc.querySelector('body > table.form');
      if (!table || !table.tBodies.length) continue;
      var rows = Array.prototype.slice.call(table.tBodies[0].rows);
      var limit = frame.clientHeight - HEAD_ROOM;
      var cut = firstRowPast(doc, rows, limit);
      // A block's heading goes on with the rows under it.
      while (cut > 0 && cut < rows.length && rows[cut - 1].className === 'head') --cut;
      // A first row taller than a sheet stands alone (fit() shrinks it).
      if (cut === 0) cut = 1;
      if (cut >= rows.length) continue;
      var section = frame.parentNode;
      var next = document.createElement(section.tagName);
      next.className = section.className;
      Array.prototype.forEach.call(section.children, function (child) {
        if (child === frame) {
          var f = document.createElement('iframe');
          for (var a = 0; a < frame.attributes.length; ++a) {
            var name = frame.attributes[a].name;
            if (name !== 'srcdoc' && name !== 'src') f.setAttribute(name, frame.attributes[a].value);
          }
          next.appendChild(f);
        } else {
          var copy = child.cloneNode(true);
          if (copy.firstElementChild) copy.firstElementChild.innerHTML = '';
          next.appendChild(copy);
        }
      });
      section.parentNode.insertBefore(next, section.nextSibling);
      var nextFrame = next.getElementsByTagName('iframe')[0];
      var nd = nextFrame.contentDocument;
      var head = doc.querySelector('body > .formhead');
      var moved = rows.slice(cut).map(function (r) { return r.outerHTML; }).join('');
      nd.open();
      // In the mode of the sheet it continues (a srcdoc sheet is in the
      // standards mode), so that it looks the same.
      nd.write((doc.compatMode === 'CSS1Compat' ? '<!DOCTYPE html>' : '') + '<html><head>' + doc.head.innerHTML + '</head><body>' + (head ? head.outerHTML : '') +
               '<table class="form"><tbody>' + moved + '</tbody></table></body></html>');
      nd.close();
      rows.slice(cut).forEach(function (r) { r.parentNode.removeChild(r); });
      queue.unshift(nextFrame);
    }
  }

  function info() {
    var out = { body: !!document.body, divs: [], frames: [] };
    all(document, 'div').forEach(function (d) { out.divs.push(d.id || ''); });
    frames().forEach(function (frame, k) {
      var doc = docOf(frame);
      var controls = [];
      all(doc, 'select').concat(all(doc, 'input')).forEach(function (c) {
        if (named(c)) controls.push(named(c));
      });
      out.frames.push({ cls: frame.getAttribute('class') || '', body: !!(doc && doc.body), controls: controls,
                        sheet: frame.hasAttribute('data-sheet') ? parseInt(frame.getAttribute('data-sheet'), 10) : k });
    });
    return JSON.stringify(out);
  }

  function sizeClass(cls) {
    if (cls.substr(0, 5) === 'small') return { scale: 0.8, height: '10pt' };
    if (cls.substr(0, 6) === 'medium') return { scale: 0.6, height: '10pt' };
    if (cls.substr(0, 5) === 'large') return { scale: 0.4, height: '9pt' };
    return { scale: 1.0, height: '10pt' };
  }

  // The style of a control that prints as a bordered box; answers its width.
  function boxStyle(doc, el, margin, height) {
    var s = (el.getAttribute('style') || '') +
      ';border-left:thin solid black; border-right:thin solid black; border-top:thin solid black; ' +
      'border-bottom:thin solid black;' + 'height:' + height + ';';
    var out = '', width = null;
    s.split(';').forEach(function (piece) {
      var bare = piece.replace(/ /g, '');
      if (bare.substr(0, 6).toLowerCase() === 'width:') {
        width = parseInt(bare.substr(6), 10) - margin;
        out += ';width:' + width;
      } else {
        out += ';' + piece;
      }
    });
    if (width === null) {
      width = parseInt(doc.defaultView.getComputedStyle(el).width, 10) - margin;
      out += ';width:' + width;
    }
    el.setAttribute('style', out);
    return width;
  }

  // A control replaced by a DIV with its attributes, holding the text.
  function asBox(doc, el, text) {
    var div = doc.createElement('div');
    for (var i = 0; i < el.attributes.length; ++i) div.setAttribute(el.attributes[i].name, el.attributes[i].value);
    div.textContent = text;
    el.parentNode.replaceChild(div, el);
  }

  var SVG = 'http://www.w3.org/2000/svg';

  // A line number's black box with its caption in white.
  function labelBox(doc, cell, key, caption) {
    var w = caption.length === 6 ? 38 : caption.length === 5 ? 32 : 28;
    cell.id = 'lbl' + key;
    cell.textContent = '';
    var svg = doc.createElementNS(SVG, 'svg');
    svg.setAttribute('width', w);
    svg.setAttribute('height', 16);
    var rect = doc.createElementNS(SVG, 'rect');
    rect.setAttribute('width', w);
    rect.setAttribute('height', 16);
    rect.setAttribute('fill', 'black');
    var t = doc.createElementNS(SVG, 'text');
    t.setAttribute('x', w / 2);
    t.setAttribute('y', 12);
    t.setAttribute('text-anchor', 'middle');
    t.setAttribute('fill', 'white');
    t.setAttribute('style', 'font: bold 12px Arial, sans-serif');
    t.textContent = caption;
    svg.appendChild(rect);
    svg.appendChild(t);
    cell.appendChild(svg);
    // Where the bold face is wider than Arial's (no Arial on the machine),
    // the caption is drawn narrower so that the box still shows it whole.
    var room = w - 4;
    if (t.getComputedTextLength && t.getComputedTextLength() > room) {
      t.setAttribute('textLength', room);
      t.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    }
  }

  function labels(doc) {
    all(doc, 'td').forEach(function (cell) {
      var bg = doc.defaultView.getComputedStyle(cell).backgroundColor;
      if (bg !== 'rgb(0, 0, 0)' && bg !== 'rgb(51, 51, 51)') return;
      var caption = cell.innerText.replace(/&nbsp;/gi, ' ').replace(/\u00a0/g, ' ')
        .replace(/^[\t\p{Zs}]+|[\t\p{Zs}]+$/gu, '');
      var key = caption.replace(/[+\-=]/g, '');
      if (!key) return;
      if (key.charAt(key.length - 1) === '\u2212') key = key.substr(0, key.length - 1);
      if (key.length < 3 || key.length > 5) return;
      labelBox(doc, cell, key, caption);
    });
  }

  function rows(doc, scale) {
    all(doc, 'tr').forEach(function (tr) {
      if (tr.hasAttribute('height'))
        tr.setAttribute('height', String(Math.trunc(parseInt(tr.getAttribute('height'), 10) * scale)));
      var first = tr.firstElementChild;
      if (!first || !first.hasAttribute('style')) return;
      var out = '';
      first.getAttribute('style').split(';').forEach(function (piece) {
        if (piece.substr(0, 7).toLowerCase() === 'height:') {
          var n = Math.trunc(parseFloat(piece.substr(7)) / 0.75 * scale);
          out += ';height:' + (n * 0.75).toFixed(2);
        } else {
          out += ';' + piece;
        }
      });
      first.setAttribute('style', out);
    });
  }

  function fillFrame(frame, values) {
    var doc = docOf(frame);
    if (!doc || !doc.body) return;
    labels(doc);
    var size = sizeClass(frame.getAttribute('class') || '');
    all(doc, 'select').forEach(function (el) {
      var v = values[named(el)];
      if (!named(el) || !v) return;
      var w = boxStyle(doc, el, 24, size.height);
      asBox(doc, el, w > 150 ? v.w : v.s);
    });
    all(doc, 'input').forEach(function (el) {
      var v = values[named(el)];
      if (!named(el) || !v) return;
      boxStyle(doc, el, 4, size.height);
      asBox(doc, el, v.t);
    });
    rows(doc, size.scale);
  }

  function stamp(patch) {
    all(document, 'div').forEach(function (div, i) {
      var d = patch.divs[i];
      if (!d) return;
      var child = div.firstElementChild;
      if (!child) { child = document.createElement('span'); div.insertBefore(child, div.firstChild); }
      child.innerHTML = d.html;
      if (d.left) div.setAttribute('style', 'text-align:left');
    });
    if (!patch.watermark) return;
    frames().forEach(function (frame) {
      var doc = docOf(frame);
      if (!doc || !doc.body) return;
      var mark = doc.createElement('div');
      mark.setAttribute('class', 'watermark');
      mark.innerHTML = patch.watermark;
      doc.body.appendChild(mark);
    });
  }

  // Each sheet's header moves into the sheet's own frame.
  function moveHeaders() {
    var heads = [];
    all(document, 'div').forEach(function (div) {
      if (div.id !== 'header') return;
      heads.push(div.outerHTML);
      div.parentNode.removeChild(div);
    });
    frames().forEach(function (frame, k) {
      var doc = docOf(frame);
      if (k < heads.length && doc && doc.body) doc.body.insertAdjacentHTML('afterbegin', heads[k]);
    });
  }

  // Each barcode area takes its symbol, or is cleared; an area whose
  // payload has no symbol to draw is told by its position on the sheet.
  function barcodes(patch, messages) {
    frames().forEach(function (frame) {
      var doc = docOf(frame);
      all(doc, 'svg').forEach(function (svg, k) {
        var id = svg.parentElement ? svg.parentElement.id : '';
        if (!/^PDF417/.test(id)) return;
        var s = id.charAt(id.length - 2), q = id.charAt(id.length - 1);
        if ('012'.indexOf(s) < 0 || s === '' || (q !== '0' && q !== '1')) return;
        var b = patch.barcodes[s + q];
        svg.innerHTML = '';
        if (b && b.missing) messages.push('2D barcode object ' + k + ' is missing.');
        if (!b || b.missing) { svg.setAttribute('width', 0); svg.setAttribute('height', 0); return; }
        svg.setAttribute('viewBox', '0 0 ' + b.width + ' ' + b.height);
        svg.setAttribute('width', b.width * b.scale);
        svg.setAttribute('height', b.height * b.scale);
        svg.setAttribute('shape-rendering', 'crispEdges');
        svg.innerHTML = b.svg;
      });
    });
  }

  // A sheet still taller than its frame (one row taller than a sheet) is
  // shrunk to fit it; no sheet prints a scroll bar.
  function fit() {
    frames().forEach(function (frame) {
      var doc = docOf(frame);
      if (!doc || !doc.body) return;
      frame.setAttribute('scrolling', 'no');
      doc.documentElement.style.overflow = 'hidden';
      // Shrinking narrows nothing but may let lines wrap otherwise: measured
      // again until the sheet fits.
      var zoom = 1;
      for (var i = 0; i < 8; ++i) {
        var h = doc.documentElement.scrollHeight;
        if (h <= frame.clientHeight || h <= 0) break;
        zoom *= frame.clientHeight / h * 0.99;
        doc.body.style.zoom = String(zoom);
      }
    });
  }

  // Answers {state: 'filled', messages: [what the person is to be told]}.
  function fill(patch) {
    var messages = [];
    frames().forEach(function (frame, k) { fillFrame(frame, (patch.frames[k] || {}).values || {}); });
    stamp(patch);
    moveHeaders();
    barcodes(patch, messages);
    fit();
    return { state: 'filled', messages: messages };
  }

  window.t1print = { widths: widths, paginate: paginate, info: info, fill: fill };
})();
