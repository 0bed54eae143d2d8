#include "softcuda/executor/Forms.h"

namespace softcuda {

const Forms& allForms() {
    static const Forms all = [] {
        Forms forms;
        defineIntegerForms(forms);
        defineFloatForms(forms);
        defineComparisons(forms);
        defineConversions(forms);
        return forms;
    }();
    return all;
}

void addForm(Forms& forms, const char* name, std::initializer_list<Type> types, Operation operation,
             std::initializer_list<Type> operands) {
    std::string spelling = name;
    Form form = {operation, operands};
    for (const Type& type : types) {
        spelling += type.name();
        for (Type& operand : form.operands) {
            if (type.kind == Type::Bits && operand.bits == type.bits) operand = type;
        }
    }
    forms[spelling] = std::move(form);
}

}  // namespace softcuda
