#pragma once

#include "ui/activationtracker.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct ProgramState;

// The About box (AboutForm): the program icon, the product name, the version line, the
// licence notice and the maker. It is shown without waiting; closing it (OK, the close
// box or Escape) makes the window under it active again.
class AboutForm : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit AboutForm(ProgramState &state, QWidget *parent = nullptr);

    QString formName() const override { return objectName(); }

    QLabel *versionLabel() const { return VersionLabel; }
    QLabel *noticeLabel() const { return NoticeLabel; }
    QPushButton *okButton() const { return OKButton; }

private:
    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *NoticeLabel = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *OKButton = nullptr;
};
