/*
 * Stores one callback and runs it at each request for the central area.
 */
#include "tools/ToolHooks.h"

namespace ToolHooks {

namespace {

// The function-local static is built on first use, whatever the start-up order.
std::function<CCentralWidget*()>& centralAreaSource()
{
    static std::function<CCentralWidget*()> source;
    return source;
}

} // namespace

void setCentralAreaSource(std::function<CCentralWidget*()> source) { centralAreaSource() = std::move(source); }
CCentralWidget* centralArea() { return centralAreaSource() ? centralAreaSource()() : nullptr; }

}
