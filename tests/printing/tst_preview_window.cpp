#include <QTest>
class PreviewWindowTest final : public QObject {
    Q_OBJECT
};
QTEST_MAIN(PreviewWindowTest)
#include "tst_preview_window.moc"
