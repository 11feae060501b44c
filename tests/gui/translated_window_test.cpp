#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "actions/menu_rebuild_plan.h"
#include "app/ui_language.h"
#include "support/captured_state.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// The program's translation installed as main() installs it for a user of
// `locale`, and taken off again after the test.
class UiLanguage {
public:
    explicit UiLanguage(const QLocale &locale)
        : language_(install_ui_translations(locale, {QStringLiteral(OSTREL_QM_DIR)}))
    {
    }
    ~UiLanguage()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    UiLanguage(const UiLanguage &) = delete;
    UiLanguage &operator=(const UiLanguage &) = delete;
    const QString &language() const { return language_; }

private:
    QString language_;
};

} // namespace
