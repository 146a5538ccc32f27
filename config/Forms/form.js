// The functions every form page offers the application. The page's events
// are watched and reported by the application's host script.

// Called once after every load; the host script attaches its handlers.
function registerEventHandler() {
  document.dispatchEvent(new CustomEvent('t1-register'));
}

// Puts the focus on the first input of that name and selects its text.
function setInputElementFocus(name) {
  var e = document.getElementsByName(name)[0];
  if (!e) return;
  e.focus();
  if (e.select) e.select();
}

// The input being edited gives up the focus (its entry is then committed).
function forceBlur() {
  var a = document.activeElement;
  if (a && a !== document.body && a.blur) a.blur();
}

// Brings the first input or select of that name into view.
function scrollToField(name) {
  var e = document.getElementsByName(name)[0];
  if (e) e.scrollIntoView({ block: 'center', inline: 'nearest' });
}

// Brings the first cell that names the place into view.
function scrollToElement(id) {
  var tds = document.getElementsByTagName('td');
  for (var i = 0; i < tds.length; i++) {
    if (tds[i].id && tds[i].id.split(' ').indexOf(id) >= 0) {
      tds[i].scrollIntoView({ block: 'center', inline: 'nearest' });
      return;
    }
  }
}

// Marks the page as on hold.
function setWatermarkHold() {
  if (document.getElementById('watermarkHold')) return;
  var w = document.createElement('div');
  w.id = 'watermarkHold';
  w.textContent = 'ON HOLD';
  document.body.appendChild(w);
}
