#pragma once
// The label-document and settings service. Settings live in two INI files in
// the program's directory: "config.ini" (paper defaults of a new label, font-size
// range, last folders, default picture, recent files) and "option.ini" (the
// interface language). Their values are kept in the process-wide globals of
// items/constants.h, which the rest of the program reads directly.

#include <QObject>
#include <QString>

class IOManager : public QObject
{
    Q_OBJECT
public:
    static IOManager *instance();

    // ---- settings files ----
    // A missing file leaves every global at its built-in value and creates
    // nothing; a present file with a missing paper key gives 0 or false.
    void readConfig();
    void writeConfig();
    void readOptions();
    void writeOptions();

    static QString configFilePath();
    static QString optionFilePath();

private:
    IOManager() = default;
    Q_DISABLE_COPY(IOManager)
};
