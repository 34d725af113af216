#include "frmEditAppt.h"

frmEditAppt::frmEditAppt(QWidget *parent)
    : QDialog(parent)
{}
