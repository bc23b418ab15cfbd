#pragma once

#include <QLibrary>
#include <QString>
#include <initializer_list>
#include <vector>

namespace tarvo::ui {

// One name a library goes by, as QLibrary takes it: a base name and its
// major version ("SDL2-2.0" and 0 for libSDL2-2.0.so.0) or, without a
// version, the file's own name ("libpulse.so.0").
struct LibraryName {
    QString name;
    int version = -1;
    bool operator==(const LibraryName&) const = default;
};

// One function of a table of a library's functions: its name in the
// library, and how its address goes into the table.
template <typename Table> struct LibraryFunction {
    const char* name;
    void (*store)(Table& table, QFunctionPointer address);
};

namespace detail {
template <typename Member> struct TableMember;
template <typename Table, typename Function> struct TableMember<Function Table::*> {
    using table = Table;
    using function = Function;
};
} // namespace detail

// The entry that stores the library's function `name` in the table's
// function pointer `member`: libraryFunction<&SdlLibrary::Quit>("SDL_Quit").
template <auto member>
LibraryFunction<typename detail::TableMember<decltype(member)>::table> libraryFunction(const char* name)
{
    using Member = detail::TableMember<decltype(member)>;
    return {name, [](typename Member::table& table, QFunctionPointer address) {
                table.*member = reinterpret_cast<typename Member::function>(address);
            }};
}

// A library the program does not link but loads when it first needs it (SDL
// for the pads, libpulse for the effects): neither it nor the libraries it
// needs cost anything at start-up, nor at all where it is never used.
//
// There is one object per library for the whole run. The library is loaded
// once, by whichever thread asks first, and never unloaded: threads and exit
// handlers it starts may outlive the code that used it.
class OptionalLibrary {
public:
    // The library known by `names`, tried in order until one loads, with
    // QLibrary's `hints` (ResolveAllSymbolsHint: every symbol bound as it
    // loads).
    static OptionalLibrary& named(const std::vector<LibraryName>& names, QLibrary::LoadHints hints = {});

    OptionalLibrary(const OptionalLibrary&) = delete;
    OptionalLibrary& operator=(const OptionalLibrary&) = delete;

    // Loads the library on the first call, and gives that call's answer
    // after: false when none of its names loads, and `why` (when given) then
    // says why, in the system's words.
    bool load(QString* why = nullptr);

    // Fills `table` with the functions `wanted`, all or none: false, with
    // `table` as it was, when the library or one of the functions is missing
    // (`why` then says which).
    template <typename Table>
    bool functions(Table& table, std::initializer_list<LibraryFunction<Table>> wanted, QString* why = nullptr)
    {
        if (!load(why))
            return false;
        Table found = table;
        for (const LibraryFunction<Table>& function : wanted) {
            const QFunctionPointer address = resolve(function.name);
            if (address == nullptr) {
                if (why != nullptr)
                    *why = lacks(function.name);
                return false;
            }
            function.store(found, address);
        }
        table = found;
        return true;
    }

private:
    OptionalLibrary(std::vector<LibraryName> names, QLibrary::LoadHints hints);
    QFunctionPointer resolve(const char* name);
    QString lacks(const char* name) const;

    const std::vector<LibraryName> names_;
    const QLibrary::LoadHints hints_;
    bool tried_ = false;
    QLibrary* loaded_ = nullptr;
    QString why_;
};

} // namespace tarvo::ui
