/*
 * Keeps a record of each message box the modal watch hands over, then dismisses it; the getters
 * read one field out of those records.
 */
#include "MessageBoxAnswerer.h"

#include <QAbstractButton>

TMessageBoxAnswerer::TMessageBoxAnswerer()
    : FAnswerer([this](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (!box)
              return false;
          // Recorded before the click, while the box still shows everything.
          FSeen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        static_cast<int>(box->buttons().size())});
          if (QAbstractButton* ok = box->button(QMessageBox::Ok))
              ok->click();
          else
              box->accept();
          // False keeps the watch going; true would end it after the first box.
          return false;
      })
{
}

QStringList TMessageBoxAnswerer::Texts() const
{
    return Each(&TSeenBox::Text);
}

QStringList TMessageBoxAnswerer::Captions() const
{
    return Each(&TSeenBox::Caption);
}

QStringList TMessageBoxAnswerer::Each(QString TSeenBox::*field) const
{
    QStringList values;
    for (const TSeenBox& seen : FSeen)
        values << seen.*field;
    return values;
}
