#pragma once

#include "dialog/Controls.h"

namespace vqt {

/// The selection of a combo or an icon box in which nothing is selected. Lines count from 0.
inline constexpr int kNoSelection = -1;

} // namespace vqt

/// A list of lines of which at most one is selected. The selection stays with its line when others come or go.
class VQTDlgCombo : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgCombo);

    static constexpr VQTDlgStyle DropDown = 0x40000;
    static constexpr VQTDlgStyle WithIcons = 0x1000000;

    using VQTDlgControl::VQTDlgControl;

    static constexpr std::string_view GetComboSelectNotification() { return "VQTDlgComboSelectNotification"; }

    void AppendLine(VQTUnicodeString text, VQTString icon = {});
    void InsertLine(int index, VQTUnicodeString text, VQTString icon = {});
    void RemoveLine(int index);
    void ClearLines();

    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    /// Empty for an index outside the list.
    VQTUnicodeString GetLine(int index) const;
    VQTString GetLineIcon(int index) const;
    std::vector<VQTUnicodeString> GetLines() const;

    int GetSelect() const { return selection_; }
    /// An index outside the list, or a text that no line has, leaves the selection as it is and answers false.
    bool SetSelect(int index, vqt::Notify notify = vqt::Notify::No);
    bool SetSelect(std::string_view text, vqt::Notify notify = vqt::Notify::No);
    void ClearSelect() { selection_ = vqt::kNoSelection; }

    bool Choose(int index) { return TakesInput() && SetSelect(index, vqt::Notify::Yes); }
    bool Choose(std::string_view text) { return TakesInput() && SetSelect(text, vqt::Notify::Yes); }

private:
    struct Line {
        VQTUnicodeString text;
        VQTString icon;
    };

    bool HasLine(int index) const { return index >= 0 && index < GetLineCount(); }

    std::vector<Line> lines_;
    int selection_ = vqt::kNoSelection;
};

/// Offers its children, which are push buttons, as a choice.
class VQTDlgIconBox : public VQTDialog {
    VQT_DECLARE_CLASS(VQTDlgIconBox);

    static constexpr VQTDlgStyle DropDown = 0x40000;

    using VQTDialog::VQTDialog;

    static constexpr std::string_view GetSelectNotification() { return "VQTDlgIconBoxSelectNotification"; }

    int GetSelect() const { return selection_; }
    bool SetSelect(int index, vqt::Notify notify = vqt::Notify::No);
    bool Choose(int index) { return TakesInput() && SetSelect(index, vqt::Notify::Yes); }

private:
    int selection_ = vqt::kNoSelection;
};

/// A table of texts whose rows can be selected.
class VQTDlgMultiList : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgMultiList);

    using Row = std::vector<VQTUnicodeString>;

    using VQTDlgControl::VQTDlgControl;

    static constexpr std::string_view GetListSelectNotification() { return "VQTDlgListSelectNotification"; }

    void SetColumnTitles(Row titles) { titles_ = std::move(titles); }
    const Row& GetColumnTitles() const { return titles_; }

    /// The row is cut or padded to the number of columns.
    void AppendRow(Row row);
    const std::vector<Row>& GetRows() const { return rows_; }

    const std::vector<int>& GetSelect() const { return selection_; }
    /// Indexes outside the table are dropped.
    void SetSelect(std::vector<int> rows, vqt::Notify notify = vqt::Notify::No);
    bool Choose(std::vector<int> rows);

private:
    Row titles_;
    std::vector<Row> rows_;
    std::vector<int> selection_;
};
