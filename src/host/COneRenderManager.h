/*
 * Declares a QObject subclass that has no state of its own.
 */
#ifndef KEL_HOST_CONERENDERMANAGER_H
#define KEL_HOST_CONERENDERMANAGER_H

#include <QObject>

class COneRenderManager : public QObject
{
    Q_OBJECT
public:
    explicit COneRenderManager(QObject* parent = nullptr);
};

#endif
