// Draws EAN and UPC codes for the program. The program calls
// getBarcodeData(text); the drawing options come from the program's bridge
// object "JsIntrS", and the answer is the drawn canvas as a PNG data URL.
'use strict';

// A canvas font is written as a CSS shorthand, where an unquoted family name
// that starts with a digit or holds punctuation would make the whole font
// invalid and the digits would fall back to a 10px default. Quoting keeps any
// family name the user picked intact.
function quotedFontFamily(family) {
    return '"' + String(family).replace(/["\\]/g, '\\$&') + '"';
}

function getBarcodeData(text) {
    var options = JsIntrS.sendOptionsToJs();
    if (options.font !== undefined)
        options.font = quotedFontFamily(options.font);
    options.valid = function (valid) {
        JsIntrS.getValid(valid);
    };
    var canvas = document.createElement('canvas');
    try {
        JsBarcode(canvas, String(text), options);
    } catch (e) {
        // JsBarcode reports rejected texts through the valid callback; anything
        // it throws besides (an unknown format) is a rejection as well, and the
        // program gets the undrawn canvas like for any rejected text.
        JsIntrS.getValid(false);
        canvas = document.createElement('canvas');
    }
    return canvas.toDataURL('image/png');
}
