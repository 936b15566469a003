/*
 * Tables of the calls Qt's accessibility handler answers, by interface. For each method they give
 * the exact D-Bus signature of its arguments, and for each interface the properties that may be
 * read or set through the properties interface. A caller checks a call's interface with
 * IsAccessibleInterface, then compares the call's signature with what ArgumentTypes gives or, for
 * the properties interface, what PropertyArgumentTypes gives. Lookups scan the tables in order by
 * exact, case-sensitive name, and a name missing from them gets no types.
 */
#include "ui/pane/linux/accessible_calls.h"

#include <array>

namespace {

// A method and the types of its arguments; a property reads as the method "Get" followed by its name.
struct Method {
    // Matched exactly against a method call's member name.
    QStringView name;
    // The D-Bus signature the call must carry: "i" is a signed 32-bit integer, "u" an unsigned
    // one, "s" a string and "b" a boolean, so GetText takes two signed offsets.
    QStringView types;
};
template <std::size_t N>
using Methods = std::array<Method, N>;

// Names repeat across interfaces with other types: GetName and GetDescription take nothing here
// but an "i" in Action. Each table is therefore searched only for its own interface.
constexpr Methods<15> kAccessibleCalls{{{u"GetRole", u""}, {u"GetName", u""}, {u"GetRoleName", u""},
                                   {u"GetLocalizedRoleName", u""}, {u"GetChildCount", u""},
                                   {u"GetIndexInParent", u""}, {u"GetParent", u""}, {u"GetChildAtIndex", u"i"},
                                   {u"GetInterfaces", u""}, {u"GetState", u""}, {u"GetAttributes", u""},
                                   {u"GetRelationSet", u""}, {u"GetApplication", u""}, {u"GetChildren", u""},
                                   {u"GetDescription", u""}}};
constexpr Methods<5> kApplicationCalls{{{u"GetLocale", u"u"}, {u"GetApplicationBusAddress", u""},
                                   {u"GetToolkitName", u""}, {u"GetVersion", u""}, {u"GetId", u""}}};
constexpr Methods<12> kComponentCalls{{{u"Contains", u"iiu"}, {u"GetAccessibleAtPoint", u"iiu"}, {u"GetExtents", u"u"},
                                  {u"GetPosition", u"u"}, {u"GetSize", u""}, {u"GetLayer", u""},
                                  {u"GetMDIZOrder", u""}, {u"GrabFocus", u""}, {u"GetAlpha", u""},
                                  {u"SetExtents", u"iiiiu"}, {u"SetPosition", u"iiu"}, {u"SetSize", u"ii"}}};
constexpr Methods<6> kActionCalls{{{u"GetNActions", u""}, {u"GetDescription", u"i"}, {u"GetName", u"i"},
                              {u"GetKeyBinding", u"i"}, {u"GetActions", u""}, {u"DoAction", u"i"}}};
constexpr Methods<22> kTextCalls{{{u"GetCaretOffset", u""}, {u"GetCharacterCount", u""}, {u"AddSelection", u"ii"},
                             {u"GetAttributeRun", u"ib"}, {u"GetAttributeValue", u"is"}, {u"GetAttributes", u"i"},
                             {u"GetBoundedRanges", u"iiiiuuu"}, {u"GetCharacterAtOffset", u"i"},
                             {u"GetCharacterExtents", u"iu"}, {u"GetDefaultAttributeSet", u""},
                             {u"GetDefaultAttributes", u""}, {u"GetNSelections", u""}, {u"GetOffsetAtPoint", u"iiu"},
                             {u"GetRangeExtents", u"iiu"}, {u"GetSelection", u"i"}, {u"GetText", u"ii"},
                             {u"GetTextAfterOffset", u"iu"}, {u"GetTextAtOffset", u"iu"},
                             {u"GetTextBeforeOffset", u"iu"}, {u"RemoveSelection", u"i"}, {u"SetCaretOffset", u"i"},
                             {u"SetSelection", u"iii"}}};
constexpr Methods<6> kEditableTextCalls{{{u"SetTextContents", u"s"}, {u"InsertText", u"isi"}, {u"CopyText", u"ii"},
                                    {u"CutText", u"ii"}, {u"DeleteText", u"ii"}, {u"PasteText", u"i"}}};
// The value is set through the properties interface alone: Qt's handler reads it where that call has it.
constexpr Methods<4> kValueCalls{{{u"GetCurrentValue", u""}, {u"GetMaximumValue", u""}, {u"GetMinimumIncrement", u""},
                             {u"GetMinimumValue", u""}}};
constexpr Methods<26> kTableCalls{{{u"GetNRows", u""}, {u"GetNColumns", u""}, {u"GetCaption", u""}, {u"GetSummary", u""},
                              {u"GetNSelectedRows", u""}, {u"GetNSelectedColumns", u""},
                              {u"GetAccessibleAt", u"ii"}, {u"GetIndexAt", u"ii"}, {u"GetRowAtIndex", u"i"},
                              {u"GetColumnAtIndex", u"i"}, {u"GetRowDescription", u"i"},
                              {u"GetColumnDescription", u"i"}, {u"GetRowExtentAt", u"ii"},
                              {u"GetColumnExtentAt", u"ii"}, {u"GetRowHeader", u"i"}, {u"GetColumnHeader", u"i"},
                              {u"GetSelectedRows", u""}, {u"GetSelectedColumns", u""}, {u"IsRowSelected", u"i"},
                              {u"IsColumnSelected", u"i"}, {u"IsSelected", u"ii"}, {u"AddRowSelection", u"i"},
                              {u"AddColumnSelection", u"i"}, {u"RemoveRowSelection", u"i"},
                              {u"RemoveColumnSelection", u"i"}, {u"GetRowColumnExtentsAtIndex", u"i"}}};

// Each interface's properties that may be read, and those that may be set.
struct Properties {
    // Matched against the first string argument of a Get or Set call.
    QStringView interface;
    // Six slots fit the longest list, Table's. Shorter lists leave empty views at the end, which
    // Holds skips.
    std::array<QStringView, 6> read;
    // At most one settable property per interface. A Set call carries a variant after the two
    // names.
    std::array<QStringView, 1> set;
};
// Each interface appears once, so at most one entry matches. Component and EditableText list
// nothing, so any Get or Set of theirs gets none. The table also names the interfaces
// IsAccessibleInterface accepts.
constexpr std::array<Properties, 8> kPropertyCalls{{
    {u"org.a11y.atspi.Accessible", {u"Name", u"Description", u"Parent", u"ChildCount"}, {}},
    {u"org.a11y.atspi.Application", {u"ToolkitName", u"Version", u"Id"}, {u"Id"}},
    {u"org.a11y.atspi.Component", {}, {}},
    {u"org.a11y.atspi.Action", {u"NActions"}, {}},
    {u"org.a11y.atspi.Text", {u"CharacterCount", u"CaretOffset"}, {}},
    {u"org.a11y.atspi.EditableText", {}, {}},
    {u"org.a11y.atspi.Value", {u"MinimumValue", u"MaximumValue", u"MinimumIncrement", u"CurrentValue"},
     {u"CurrentValue"}},
    {u"org.a11y.atspi.Table",
     {u"NRows", u"NColumns", u"Caption", u"Summary", u"NSelectedRows", u"NSelectedColumns"}, {}},
}};

// Returns a copy of the first matching entry's types, or none when the table lacks the name.
template <std::size_t N>
std::optional<QString> TypesIn(const Methods<N>& methods, QStringView name) {
    for (const Method& method : methods)
        if (method.name == name) return method.types.toString();
    return std::nullopt;
}

// Empty padding slots never match, so an empty property name finds nothing.
template <std::size_t N>
bool Holds(const std::array<QStringView, N>& names, QStringView name) {
    for (QStringView held : names)
        if (!held.isEmpty() && held == name) return true;
    return false;
}

}  // namespace

bool IsAccessibleInterface(QStringView interface) {
    // The properties interface has no table of its own but is still answered.
    if (interface == kPropertiesInterface) return true;
    for (const Properties& properties : kPropertyCalls)
        if (properties.interface == interface) return true;
    return false;
}

// The properties interface falls through to none here; its calls are looked up with
// PropertyArgumentTypes.
std::optional<QString> ArgumentTypes(QStringView interface, QStringView method) {
    if (interface == u"org.a11y.atspi.Accessible") return TypesIn(kAccessibleCalls, method);
    if (interface == u"org.a11y.atspi.Application") return TypesIn(kApplicationCalls, method);
    if (interface == u"org.a11y.atspi.Component") return TypesIn(kComponentCalls, method);
    if (interface == u"org.a11y.atspi.Action") return TypesIn(kActionCalls, method);
    if (interface == u"org.a11y.atspi.Text") return TypesIn(kTextCalls, method);
    if (interface == u"org.a11y.atspi.EditableText") return TypesIn(kEditableTextCalls, method);
    if (interface == u"org.a11y.atspi.Value") return TypesIn(kValueCalls, method);
    if (interface == u"org.a11y.atspi.Table") return TypesIn(kTableCalls, method);
    return std::nullopt;
}

std::optional<QString> PropertyArgumentTypes(QStringView method, QStringView interface, QStringView property) {
    for (const Properties& properties : kPropertyCalls) {
        if (properties.interface != interface) continue;
        // Get of Text's CaretOffset gives "ss", but Set of it gives none, since Text's set list is
        // empty. Set of Value's CurrentValue gives "ssv".
        if (method == u"Get" && Holds(properties.read, property)) return QStringLiteral("ss");
        if (method == u"Set" && Holds(properties.set, property)) return QStringLiteral("ssv");
    }
    return std::nullopt;
}

// GetBoundedRanges keeps its types in kTextCalls, so a well-typed call passes ArgumentTypes; only
// this check singles it out.
bool LeftUnanswered(QStringView interface, QStringView method) {
    return interface == u"org.a11y.atspi.Text" && method == u"GetBoundedRanges";
}
