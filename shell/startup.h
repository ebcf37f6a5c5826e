#pragma once
// What the program sets up between reading its command line and building the
// main window.

// Sets the application font to 9 points in pixels, reads "option.ini" and
// installs the translations of its language, adds the icon font, makes the
// program's folder the current directory and applies the style sheet.
void prepareApplication();

#include <QString>

// The label file a command-line argument names: backslashes count as
// slashes, and a relative path is taken from the folder the program was
// started in.
QString commandLineLabelPath(const QString &argument, const QString &startDirectory);
