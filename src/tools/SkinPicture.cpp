#include "tools/SkinPicture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QPainter>

SkinPicture::SkinPicture(QAbstractButton* button)
    : QObject(button)
{
}

SkinPicture* SkinPicture::of(const QAbstractButton* button)
{
    return button ? button->findChild<SkinPicture*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SkinPicture::set(QAbstractButton* button, const QString& iconName)
{
    SkinPicture* skin = of(button);
    if (!skin) {
        skin = new SkinPicture(button);
        button->installEventFilter(skin);
    }
    skin->m_strName = iconName;
    if (!iconName.isEmpty()) {
        // The hover picture needs the button repainted as the mouse comes
        // and goes, as a sheet with a hover rule arranged it.
        button->setAttribute(Qt::WA_Hover);
        button->setMouseTracking(true);
    }
    button->update();
}

QString SkinPicture::nameOf(const QAbstractButton* button)
{
    const SkinPicture* skin = of(button);
    return skin ? skin->m_strName : QString();
}

QString SkinPicture::shownFile(const QAbstractButton* button)
{
    const QString name = nameOf(button);
    if (name.isEmpty())
        return QString();
    // The hover picture wins over the pressed one, as the later of two
    // equally specific rules did; a disabled button is never hovered.
    if (button->isEnabled() && button->underMouse())
        return name + QStringLiteral("-D.png");
    if (button->isChecked() || button->isDown())
        return name + QStringLiteral("-pressed.png");
    return name + QStringLiteral(".png");
}

const QIcon& SkinPicture::picture(const QString& file)
{
    // Never freed: a few dozen small pictures that the tool bars show for
    // the whole run.
    static QHash<QString, QIcon>* pictures = new QHash<QString, QIcon>;
    auto it = pictures->find(file);
    if (it == pictures->end())
        it = pictures->insert(file, QIcon(file));
    return *it;
}

bool SkinPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_strName.isEmpty())
        return QObject::eventFilter(watched, event);
    auto* button = static_cast<QAbstractButton*>(watched);
    // The button draws itself first (the window's sheet draws no background
    // on tool buttons); the picture lies over it, drawn the way an image rule
    // drew it: the icon painted centred in the button's box, in its normal
    // mode whatever the button's state. The window's tool-button margins are
    // the same on all sides, so centring in the whole button gives the same
    // place as centring in the box within them.
    watched->event(event);
    QPainter painter(button);
    picture(shownFile(button)).paint(&painter, button->rect(), Qt::AlignCenter);
    return true;
}
