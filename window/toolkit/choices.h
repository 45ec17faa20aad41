// Options and a radio group whose handlers answer the user only: setting them from the program
// (SetChecked, SetItemIndex) raises nothing, so no handler ever sets off another. Every other
// change of the state raises the handler, however it came: a click, a key, an access letter,
// or a screen reader's "Toggle" (which changes the state without a click).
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
    void SetChecked(bool checked);
    void OnClick(std::function<void()> handler);

  private:
    bool settingByProgram_ = false;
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
    void itemToggled(bool checked);
    void placeItems();

    std::vector<QRadioButton*> buttons_;
    bool settingByProgram_ = false;
    std::function<void()> handler_;
};

}  // namespace homophon::toolkit
