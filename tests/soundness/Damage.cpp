/*
 * Damages a drawing file in ways that depend only on the choices of the given Chance, so that a
 * seed brings back the same faults. Damaged cuts the file short, overwrites single bytes, or
 * parses it as XML and lets a Vandal strike up to four times. A strike picks one kind of change at
 * random, finds a node for it with Any, and alters a value, a type, a link or the structure. The
 * strikes share one document, so a later one works on what the earlier ones left.
 */
#include "Damage.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace {

using Node = pugi::xml_node;

constexpr const char* kIntegers[] = {"0",  "1",  "2",   "3",      "5",          "9",          "13",
                                     "-1", "-7", "255", "100000", "2147483647", "-2147483648"};
// Zero stands twice and is therefore twice as likely as the others.
constexpr const char* kReals[] = {"0",   "0",     "-1",   "1",     "5e-324", "1e-300", "1e-12",   "1e-5",     "1e5",
                                  "1e9", "-1e12", "1e19", "1e150", "1e300",  "-1e300", "1.7e308", "-1.7e308", "nan"};
constexpr const char* kTexts[] = {"",     " ",         "../../x",  "/",   "%s%n/P1",
                                  "\n\n", "\x01<&\">", "\xff\xc3", "ISO", "Sheet.1"};
constexpr const char* kKinds[] = {"integer", "integers", "real", "reals", "text", "texts", "links", "children"};
/// Declared types that the drawing itself has no feature of.
constexpr const char* kOtherTypes[] = {"Feature",  "ViewPLQ",     "DrwCallout", "DrwDetail",       "DrwBalloon",
                                       "DrwTable", "DrwAxisLine", "DrwDressUp", "VQTEarlyGenShape"};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void SetWords(Node node, const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) text.append(text.empty() ? "" : " ").append(word);
    node.text() = text.c_str();
}

class Vandal {
public:
    Vandal(pugi::xml_document& xml, Chance& chance) : xml_(xml), chance_(chance) {}

    void Strike()
    {
        (this->*chance_.Among({&Vandal::ChangeReals, &Vandal::ChangeReals, &Vandal::ChangeReals, &Vandal::ChangeInteger,
                               &Vandal::ChangeText, &Vandal::ChangeLength, &Vandal::ChangeKind, &Vandal::ChangeType,
                               &Vandal::ChangeType, &Vandal::Relink, &Vandal::Relink, &Vandal::MoveChild,
                               &Vandal::MoveChild, &Vandal::DropAttribute, &Vandal::DropAttribute,
                               &Vandal::ChangeContainer}))();
    }

private:
    /// Each attribute of each type is as likely as any other, however many features have it.
    Node Any(const char* xpath)
    {
        // The map is sorted by name, which keeps the order, and with it the choice for a seed, the
        // same from run to run.
        std::map<std::string, std::vector<Node>> byName;
        for (const pugi::xpath_node& found : xml_.select_nodes(xpath))
            byName[NameOf(found.node())].push_back(found.node());
        // First a name, then a node of that name. If nothing matches, both choices come out empty
        // and the node is null, on which pugixml's calls do nothing.
        const Node node = chance_.Among(chance_.Among(std::views::values(byName)));
        Trace("  " + NameOf(node) + ' ' + node.attribute("id").value() + node.parent().attribute("id").value());
        return node;
    }

    static std::string NameOf(Node node)
    {
        if (node.attribute("type")) return node.attribute("type").value();
        return node.parent().attribute("type").value() + std::string(".") + node.attribute("name").value();
    }

    // Hands the value back, so that it can be traced in the middle of an assignment.
    static const char* Traced(const char* value)
    {
        Trace(std::string("    becomes ") + value);
        return value;
    }

    void ChangeWords(Node node, const char* value)
    {
        std::vector<std::string> words = Words(node.text().get());
        // An empty list gets one word, so that there is something to replace.
        if (words.empty()) words.emplace_back();
        words[static_cast<std::size_t>(chance_.Below(words.size()))] = value;
        // In one of six cases the value takes over the whole list, not just one place.
        if (chance_.OneIn(6)) std::ranges::fill(words, value);
        SetWords(node, words);
        Traced(node.text().get());
    }

    void ChangeReals()
    {
        const Node node = Any("//real | //reals");
        ChangeWords(node, chance_.Among(kReals));
    }

    void ChangeInteger()
    {
        const Node node = Any("//integer | //integers");
        ChangeWords(node, chance_.Among(kIntegers));
    }

    void ChangeText()
    {
        const Node node = Any("//text");
        node.attribute("value") = Traced(chance_.Among(kTexts));
    }

    void ChangeLength()
    {
        const Node node = Any("//reals | //integers | //children");
        std::vector<std::string> words = Words(node.text().get());
        // The new length is 0 to two more than before: three words become none to five, and added
        // ones are "1".
        words.resize(static_cast<std::size_t>(chance_.Below(words.size() + 3)), "1");
        SetWords(node, words);
        Traced(node.text().get());
    }

    void ChangeKind()
    {
        Node node = Any("//feature/*");
        // Only the element's name changes; its content stays and may not suit the new kind.
        node.set_name(Traced(chance_.Among(kKinds)));
    }

    void ChangeType()
    {
        const Node node = Any("//feature");
        node.attribute("type") =
            Traced(chance_.OneIn(6) ? chance_.Among(kOtherTypes) : Any("//feature").attribute("type").value());
    }

    /// To any feature, or to one of the right type, which is what makes cycles.
    void Relink()
    {
        const Node links = Any("//links[to]");
        // Only the first target of the list is changed.
        pugi::xml_attribute target = links.first_child().attribute("feature");
        const std::string sameType = "//feature[@type = //feature[@id = '" + std::string(target.value()) + "']/@type]";
        // One time in six the feature is linked to itself. The rest is shared evenly between any
        // feature and one of the present target's type.
        const Node other = chance_.OneIn(6) ? links.parent() : Any(chance_.OneIn(2) ? "//feature" : sameType.c_str());
        target = Traced(other.attribute("id").value());
    }

    void MoveChild()
    {
        const Node from = Any("//children[text()]");
        std::vector<std::string> children = Words(from.text().get());
        const std::string child = chance_.Among(children);
        std::erase(children, child);
        SetWords(from, children);

        // The receiving list is read only after the first one was written back, since both may be
        // the same.
        const Node to = Any("//children");
        children = Words(to.text().get());
        // One more than the size, so that the child can also go behind the last one.
        children.insert(children.begin() + chance_.Below(children.size() + 1), Traced(child.c_str()));
        SetWords(to, children);
    }

    void DropAttribute()
    {
        const Node node = Any("//feature/*");
        Traced("absent");
        node.parent().remove_child(node);
    }

    void ChangeContainer()
    {
        const Node node = Any("//root | //container");
        // The node goes with all that it contains. That happens in a quarter of the cases, a move
        // in another quarter (3/4 * 1/3), and a change of type in the remaining half.
        if (chance_.OneIn(4)) return void(node.parent().remove_child(node));
        const Node other = Any("//root | //container");
        if (chance_.OneIn(3)) return void(other.parent().append_move(node));
        node.attribute("type") = Traced(other.attribute("type").value());
    }

    pugi::xml_document& xml_;
    Chance& chance_;
};

} // namespace

std::string Damaged(const std::string& file, Chance& chance)
{
    const int faults = 1 + chance.Below(4);
    // Keeps at least nothing and at most all but the last byte.
    if (chance.OneIn(20)) return file.substr(0, static_cast<std::size_t>(chance.Below(file.size())));
    if (chance.OneIn(6)) {
        std::string changed = file;
        for (int count = 0; count < faults; ++count) {
            char& byte = changed[static_cast<std::size_t>(chance.Below(file.size()))];
            // Half of the new bytes are digits, which often leave the file readable and only
            // change a number; the others may be any byte.
            byte = static_cast<char>(chance.OneIn(2) ? '0' + chance.Below(10) : chance.Below(256));
        }
        return changed;
    }

    pugi::xml_document xml;
    xml.load_string(file.c_str());
    for (int count = 0; count < faults; ++count) Vandal(xml, chance).Strike();
    std::ostringstream stream;
    xml.save(stream, "");
    return stream.str();
}
