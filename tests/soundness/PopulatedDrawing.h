#pragma once

#include "model/Feature.h"
#include "support/EditorTest.h"

/// A drawing with some of everything, open in its editor. Its block has been saved beside where it will be saved.
class PopulatedDrawing : public EditorTest {
protected:
    PopulatedDrawing();

    /// The features of all the document's containers.
    std::vector<vqt::Ref<vqt::Feature>> Features() const;

    /// Closes every drawing, with whatever commands and dialogs it has open.
    void CloseDrawings();
    /// Opens a file in an editor and makes the fixture's members stand for it. False if it is refused.
    bool Open(const std::filesystem::path& file);

    static void Write(const IUnknown* view, const VQTUnicodeString& content);
    /// Builds what the sheet shows, and paints it.
    static void Display(const IUnknown* sheet);
    /// Everything that every sheet paints, a line of text each, in an order that does not depend on the rep tree.
    std::vector<std::string> Painted() const;
    /// What is painted only before, then only after; empty when both paint the same.
    static std::string Differences(const std::vector<std::string>& before, const std::vector<std::string>& after);
    /// Saves the drawing in the format that the file's extension names.
    void Export(const std::filesystem::path& file) const;

    /// Forgets what has been shown, printed, reported and logged. Refusals and failed assertions are how the
    /// application answers nonsense, but a text that its catalogue lacks fails the test.
    void DismissMessages();

private:
    void AddGeneratedViews();
    void AddSketch();
    void AddComponents();
};
