/*
 * Opens a drawing in its editor and lets tests select elements and start commands there.
 * `OpenEditor` runs while the fixture is being constructed, as the initialiser of `editor`, and
 * `window` is then taken from that editor, so the order of those members matters.
 */
#include "support/EditorTest.h"

#include "frame/CommandSelector.h"
#include "glue/Workshop.h"

VQTDrwFrmEditor* EditorTest::OpenEditor(VQTDocument* of)
{
    host::InstallDraftingWorkshops();
    auto* const opened = vqt::As<VQTDrwFrmEditor>(VQTIEditor_var(of)->GetEditor());
    opened->Init();
    opened->Activate();
    opened->CreateDefaultWindowforMacro("ISO");
    return opened;
}

void EditorTest::Select(const VQTListValVQTBaseUnknown_var& elements) const
{
    editor->GetCSO()->Empty();
    for (const VQTBaseUnknown* element : elements) editor->GetCSO()->AddElement(VQTPathElement::To(element));
}

VQTCommandHeader& EditorTest::Header(std::string_view id)
{
    VQTCommandHeader* const header = VQTCommandHeader::GetHeaderFromList(id);
    // The result is a reference, so a missing header has to end in an exception.
    if (!header) throw std::out_of_range("No header " + std::string(id));
    return *header;
}

VQTCommand* EditorTest::StartClass(std::string_view commandClass, void* argument)
{
    const vqt::CommandFactory factory = vqt::FindCommandFactory(commandClass);
    if (!factory) throw std::out_of_range("No factory for " + std::string(commandClass));
    VQTCommand* const command = factory(argument);
    vqt::StartCommand(command);
    return command;
}
