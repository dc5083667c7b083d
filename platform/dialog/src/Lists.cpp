#include "dialog/Lists.h"

#include <algorithm>

VQT_DEFINE_PLATFORM_CLASS(VQTDlgCombo, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgIconBox, VQTDialog);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgMultiList, VQTDlgControl);

using vqt::Notify;

void VQTDlgCombo::AppendLine(VQTUnicodeString text, VQTString icon)
{
    InsertLine(GetLineCount(), std::move(text), std::move(icon));
}

void VQTDlgCombo::InsertLine(int index, VQTUnicodeString text, VQTString icon)
{
    index = std::clamp(index, 0, GetLineCount());
    lines_.insert(lines_.begin() + index, {std::move(text), std::move(icon)});
    if (selection_ >= index) ++selection_;
}

void VQTDlgCombo::RemoveLine(int index)
{
    if (!HasLine(index)) return;
    lines_.erase(lines_.begin() + index);
    if (selection_ == index) ClearSelect();
    if (selection_ > index) --selection_;
}

void VQTDlgCombo::ClearLines()
{
    lines_.clear();
    ClearSelect();
}

VQTUnicodeString VQTDlgCombo::GetLine(int index) const
{
    return HasLine(index) ? lines_[index].text : VQTUnicodeString();
}

VQTString VQTDlgCombo::GetLineIcon(int index) const
{
    return HasLine(index) ? lines_[index].icon : VQTString();
}

std::vector<VQTUnicodeString> VQTDlgCombo::GetLines() const
{
    std::vector<VQTUnicodeString> texts;
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
}

bool VQTDlgCombo::SetSelect(int index, Notify notify)
{
    if (!HasLine(index)) return false;
    selection_ = index;
    Send(GetComboSelectNotification(), notify);
    return true;
}

bool VQTDlgCombo::SetSelect(std::string_view text, Notify notify)
{
    return SetSelect(static_cast<int>(std::ranges::find(lines_, text, &Line::text) - lines_.begin()), notify);
}

bool VQTDlgIconBox::SetSelect(int index, Notify notify)
{
    if (index < 0 || index >= std::ssize(GetChildren())) return false;
    selection_ = index;
    Send(GetSelectNotification(), notify);
    return true;
}

void VQTDlgMultiList::AppendRow(Row row)
{
    row.resize(titles_.size());
    rows_.push_back(std::move(row));
}

void VQTDlgMultiList::SetSelect(std::vector<int> rows, Notify notify)
{
    std::erase_if(rows, [this](int row) { return row < 0 || row >= std::ssize(rows_); });
    selection_ = std::move(rows);
    Send(GetListSelectNotification(), notify);
}

bool VQTDlgMultiList::Choose(std::vector<int> rows)
{
    if (!TakesInput()) return false;
    SetSelect(std::move(rows), Notify::Yes);
    return true;
}
