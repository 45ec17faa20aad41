// Options and a radio group whose handlers answer the user only: setting them from the program
// raises nothing, so no handler ever sets off another.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <functional>
#include <vector>

namespace homophon::toolkit {

class TCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    TCheckBox(const QString& caption, QWidget* parent);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    void OnClick(std::function<void()> handler);
};

// A group box holding one radio button per item, one above the other. Its handler is raised
// when the user selects another item.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    // The selected item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    void OnClick(std::function<void()> handler);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void userClicked();
    void placeItems();

    std::vector<QRadioButton*> buttons_;
    int indexAtPress_ = -1;  // the selection before the click in progress
    std::function<void()> handler_;
};

}  // namespace homophon::toolkit
