#pragma once

#include <QWidget>

class QLineEdit;

namespace controls {
class Grid;
}

namespace tickets {

// A search panel laid over the ticket: a description box with "Search" and "Cancel" and a grid
// of what was found, from which a double-click (or Enter) chooses a row. The ticket panel owns
// it and fills the grid.
class LookupPanel final : public QWidget {
    Q_OBJECT

public:
    struct Names {
        const char* panel;
        const char* searchBox;
        const char* grid;
        const char* searchButton;
        const char* cancelButton;
        QString gridSpokenName;
        QString foundCaption;
    };

    LookupPanel(const Names& names, const QColor& colour, QWidget* parent);

    controls::Grid* grid() const { return m_grid; }
    QLineEdit* searchBox() const { return m_search; }
    // Shows the panel over the given area (twips) with the focus in the search box.
    void open(const QRect& area);
    // Hides the panel and empties its grid; the search text stays for next time.
    void close();

Q_SIGNALS:
    void searchRequested(const QString& text);
    void chosen(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_search;
    controls::Grid* m_grid;
};

} // namespace tickets
