// The rich-text editor page. The program calls setRatio(zoom) and
// setHtml(html) before the editor is shown and getHtml() when the user
// confirms; setTexts(json) gives the tool bar's texts in the user's language.
//
// Font sizes are kept in the editor as the user picked them and scaled by the
// canvas zoom only at the page's edge: the HTML handed back draws at the size
// the canvas shows, and the size picker still names what the user chose.
'use strict';

var ratio = 1;
var quill = null;
// The size of text without a chosen size, in the editor and on the label.
var DEFAULT_SIZE = 12;

// Formats whose HTML the label's rich-text layout understands: inline styles
// rather than the editor's own class names.
(function registerFormats() {
    var Parchment = Quill.import('parchment');
    var SizeStyle = new Parchment.Attributor.Style('size', 'font-size', {
        scope: Parchment.Scope.INLINE
    });
    var FontStyle = new Parchment.Attributor.Style('font', 'font-family', {
        scope: Parchment.Scope.INLINE
    });
    Quill.register(SizeStyle, true);
    Quill.register(FontStyle, true);
    Quill.register(Quill.import('attributors/style/align'), true);
    Quill.register(Quill.import('attributors/style/color'), true);
    Quill.register(Quill.import('attributors/style/background'), true);
})();

quill = new Quill('#editor', {
    theme: 'snow',
    formats: ['font', 'size', 'bold', 'italic', 'underline', 'strike', 'color',
              'background', 'align', 'list'],
    modules: {
        toolbar: '#toolbar',
        history: { delay: 500, maxStack: 200, userOnly: true }
    }
});

// Parses HTML without running anything in it: an inert document loads no
// pictures and fires no handlers.
function inertBody(html) {
    var doc = document.implementation.createHTMLDocument('');
    doc.body.innerHTML = String(html);
    return doc.body;
}

var DROPPED = 'script,style,iframe,object,embed,link,meta,img,video,audio,form,input,textarea,select,button';

function sanitise(body) {
    var dropped = body.querySelectorAll(DROPPED);
    for (var i = 0; i < dropped.length; ++i)
        dropped[i].parentNode.removeChild(dropped[i]);
    var all = body.getElementsByTagName('*');
    for (var j = 0; j < all.length; ++j) {
        var attributes = all[j].attributes;
        for (var k = attributes.length - 1; k >= 0; --k) {
            var name = attributes[k].name.toLowerCase();
            if (name.indexOf('on') === 0 || name === 'href' || name === 'src')
                all[j].removeAttribute(attributes[k].name);
        }
    }
}

function roundSize(value) {
    return Math.round(value * 1000) / 1000;
}

// Multiplies every pixel font size under body by factor.
function scaleSizes(body, factor) {
    var all = body.getElementsByTagName('*');
    for (var i = 0; i < all.length; ++i) {
        var size = all[i].style.fontSize;
        var match = /^([0-9.]+)px$/.exec(size);
        if (match)
            all[i].style.fontSize = roundSize(parseFloat(match[1]) * factor) + 'px';
    }
}

function setRatio(value) {
    var number = parseFloat(value);
    ratio = isFinite(number) && number > 0 ? number : 1;
    return ratio;
}

function setHtml(html) {
    var body = inertBody(html);
    sanitise(body);
    scaleSizes(body, 1 / ratio);
    // The default size that getHtml wrote on a block is no choice of the user.
    var blocks = body.querySelectorAll('p, li');
    for (var i = 0; i < blocks.length; ++i) {
        if (blocks[i].style.fontSize === DEFAULT_SIZE + 'px')
            blocks[i].style.fontSize = '';
    }
    quill.setContents(quill.clipboard.convert(body.innerHTML), 'silent');
    quill.history.clear();
    quill.setSelection(quill.getLength() - 1, 0, 'silent');
    return true;
}

function getHtml() {
    // Only the closing line break: the element shows its placeholder.
    if (quill.getLength() <= 1 && quill.getText() === '\n')
        return '';
    var body = inertBody(quill.root.innerHTML);
    scaleSizes(body, ratio);
    // The label lays paragraphs out with gaps between them unless told not
    // to; the editor shows them without.
    // to; the editor shows them without. Text without a chosen size gets the
    // editor's default, zoomed like every other size.
    var blocks = body.querySelectorAll('p, ol, ul, li');
    for (var i = 0; i < blocks.length; ++i) {
        var tag = blocks[i].tagName.toLowerCase();
        if (tag !== 'li') {
            blocks[i].style.marginTop = '0px';
            blocks[i].style.marginBottom = '0px';
        }
        if (tag === 'p' || tag === 'li')
            blocks[i].style.fontSize = roundSize(DEFAULT_SIZE * ratio) + 'px';
        // An empty line holds only a line break, which the label would draw
        // as a second line; its layout knows an empty paragraph by this mark.
        if (tag === 'p' && blocks[i].childNodes.length === 1 && blocks[i].firstChild.nodeName === 'BR')
            blocks[i].setAttribute('style', blocks[i].getAttribute('style') + ' -qt-paragraph-type: empty;');
    }
    return body.innerHTML;
}

// texts: a JSON object of tool-bar texts, keyed by the format's name; "font"
// and "size" name the pickers' entries without a value.
function setTexts(json) {
    var texts = JSON.parse(String(json));
    var tips = {
        bold: '.ql-bold', italic: '.ql-italic', underline: '.ql-underline', strike: '.ql-strike',
        color: '.ql-color', background: '.ql-background', align: '.ql-align',
        ordered: '.ql-list[value=ordered]', bullet: '.ql-list[value=bullet]', clean: '.ql-clean',
        fontTip: '.ql-font', sizeTip: '.ql-size'
    };
    Object.keys(tips).forEach(function (key) {
        if (texts[key] === undefined)
            return;
        var nodes = document.querySelectorAll('#toolbar ' + tips[key] + ':not(select)');
        for (var i = 0; i < nodes.length; ++i)
            nodes[i].setAttribute('title', texts[key]);
    });
    ['font', 'size'].forEach(function (key) {
        if (texts[key] === undefined)
            return;
        var nodes = document.querySelectorAll('#toolbar .ql-picker.ql-' + key + ' .ql-picker-label, '
                                              + '#toolbar .ql-picker.ql-' + key + ' .ql-picker-item');
        for (var i = 0; i < nodes.length; ++i)
            nodes[i].setAttribute('data-default', texts[key]);
    });
    return true;
}

setTexts(JSON.stringify({ font: 'Default', size: '12' }));
