#pragma once
// Installs the interface translation chosen in "option.ini". Translators are
// installed once at start-up, so a change of language shows at the next start.

#include <QObject>

class OptionManager : public QObject
{
    Q_OBJECT
public:
    static OptionManager *instance();

    // Language 0 (Chinese) installs Qt's own catalogue "qt_zh_CN.qm" and the
    // program's "zh_cn.qm" from the program's directory; any other language
    // keeps the English source texts. A catalogue that is missing or does not
    // load is left out, which leaves its texts in English.
    void loadTranslations(int language);

private:
    OptionManager() = default;
    Q_DISABLE_COPY(OptionManager)
};
