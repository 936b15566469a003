/*
 * Looks a name up by linear search, window components first and then pages, so a name present in
 * both tables resolves to the component.
 */
#include "ui/window/layout.h"

#include <stdexcept>
#include <string>

const ComponentLayout& LayoutOf(std::string_view name) {
    for (const ComponentLayout& row : kWindowComponents)
        if (row.name == name) return row;
    for (const ComponentLayout& row : kPages)
        if (row.name == name) return row;
    throw std::out_of_range("no component " + std::string(name));
}
