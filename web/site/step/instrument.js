// The copy of a program's file that the page steps through, made from the
// file's syntax tree as clang reads it (clang's -ast-dump=json of the file,
// its included headers precompiled: syntaxtree.js). Into the copy go a
// __pagestep_line before each statement of the file's functions, a
// __pagestep_frame at the start of each function, a __pagestep_var after
// each declaration, into each class a __pagestep_members, beside each
// enumeration a __pagestep_enum, and at the end of the copy the globals and
// the subscripts of each line (step.h has them all). Nothing is added but
// on the lines where it belongs, and nothing within a macro's use: a
// statement that comes from a macro is stepped before the macro's name, as
// one statement, and never entered. The copy keeps the file's lines.
// The build makes the copies of the programs with it (stepcopy.mjs), and
// the page the copy of a changed program (compilerworker.js).

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Gives the copy of `source` (the file's text) from `tree`, the parsed
// -ast-dump=json of the file named `file`.
export function instrument(source, tree, file) {
    const copy = new Copy(source);
    markFiles(tree, file);
    findClasses(copy, tree);
    for (const node of tree.inner ?? []) {
        declaration(copy, node, []);
    }
    return copy.text();
}

// The file's bytes, the insertions, and what the copy ends with.
class Copy {
    constructor(source) {
        this.bytes = encoder.encode(source);
        this.lineStarts = [0];
        this.bytes.forEach((byte, at) => {
            if (byte === 0x0A) {
                this.lineStarts.push(at + 1);
            }
        });
        this.edits = [];
        this.seen = new Set();  // bodies done: a template's instantiations share them
        this.globals = [];
        this.subscripts = new Map();  // line: the subscripts' JSON texts
        this.classNames = new Map();  // by id, for members defined outside their class
        this.records = new Map();  // the file's classes by id, for a typedef's
        this.bitFields = new Set();  // the ids of the file's bit-fields
    }

    // An insertion at a byte of the file. At one byte, closing insertions
    // (after a statement) come first, the latest first; then the opening
    // ones (before a statement), the earliest first.
    insert(at, text, isClosing = false) {
        const edit = { at, text, isClosing, order: this.edits.length };
        this.edits.push(edit);
        return edit;
    }

    lineOf(at) {
        let low = 0;
        let high = this.lineStarts.length - 1;
        while (low < high) {
            const middle = Math.ceil((low + high) / 2);
            if (this.lineStarts[middle] <= at) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low + 1;
    }

    slice(from, to) {
        return decoder.decode(this.bytes.subarray(from, to));
    }

    text() {
        this.edits.sort((a, b) => a.at - b.at || (a.isClosing !== b.isClosing ? (a.isClosing ? -1 : 1)
            : (a.isClosing ? b.order - a.order : a.order - b.order)));
        const parts = [];
        let done = 0;
        for (const edit of this.edits) {
            parts.push(this.slice(done, edit.at), edit.text);
            done = edit.at;
        }
        parts.push(this.slice(done, this.bytes.length), '\n', ending(this));
        return parts.join('');
    }
}

// What the copy ends with: the globals for each pause, each line's
// subscripts, and the lines where the copy may pause, those of its steps.
function ending(copy) {
    const globals = copy.globals.map(({ name, path, isReference }) =>
        ` __pagestep::${isReference ? 'reference' : 'named'}(__pagestep_out, ${JSON.stringify(name)}, ${path}, 0);`);
    const lines = [...copy.subscripts].map(([line, texts]) =>
        ` case ${line}: return ${JSON.stringify(`[${[...texts].join(',')}]`)};`);
    const steps = new Set(copy.edits.flatMap(({ text }) =>
        [...text.matchAll(/__pagestep_line\(__pagestep_f, (\d+),/g)].map((match) => Number(match[1]))));
    return `void __pagestep_globals(__pagestep::Writer& __pagestep_out) {${globals.join('')} }\n`
        + `const char* __pagestep_subscripts(__pagestep::Line __pagestep_line) { switch (__pagestep_line) {${lines.join('')}`
        + ' default: return nullptr; } }\n'
        + `const __pagestep::Line __pagestep::stepLines[] = {${[...steps].sort((a, b) => a - b).map((line) => `${line}, `).join('')}0};\n`;
}

// clang names a location's file only where it differs from the location
// written before it: each location is marked with whether it is in the
// program's own file, in the order clang wrote them.
function markFiles(tree, file) {
    let current = null;
    const visit = (value) => {
        if (Array.isArray(value)) {
            value.forEach(visit);
        } else if (value !== null && typeof value === 'object') {
            if ('offset' in value) {
                current = value.file ?? current;
                value.isOwn = current === file;
            }
            Object.values(value).forEach(visit);
        }
    };
    visit(tree);
}

const children = (node) => node.inner ?? [];

// The names of the file's classes by their ids.
function findClasses(copy, node) {
    if (node.kind === 'CXXRecordDecl' && node.name !== undefined) {
        copy.classNames.set(node.id, node.name);
    }
    if (node.kind === 'CXXRecordDecl') {
        copy.records.set(node.id, node);
    }
    if (node.kind === 'FieldDecl' && node.isBitfield) {
        copy.bitFields.add(node.id);
    }
    children(node).forEach((child) => findClasses(copy, child));
}
const isMacro = (location) => location !== undefined && 'expansionLoc' in location;

// Where a node begins and ends in the file, as bytes [from, to), or null
// when it is not all in the file. A part that comes from a macro stands
// for the whole use of the macro: its name and, for a macro with
// arguments, the arguments' parentheses.
function extent(copy, node) {
    const begin = node.range?.begin;
    const end = node.range?.end;
    const start = isMacro(begin) ? begin.expansionLoc : begin;
    const last = isMacro(end) ? end.expansionLoc : end;
    if (start?.offset === undefined || last?.offset === undefined || !start.isOwn || !last.isOwn) {
        return null;
    }
    return { from: start.offset, to: isMacro(end) ? macroEnd(copy, last.offset) : last.offset + last.tokLen };
}

const fromMacro = (node) => isMacro(node.range?.begin) || isMacro(node.range?.end);

// The end of a macro's use that begins at `at`: its name, then its
// arguments in parentheses, if any follow.
function macroEnd(copy, at) {
    const { bytes } = copy;
    let end = at;
    while (end < bytes.length && isWordByte(bytes[end])) {
        ++end;
    }
    const after = skipBlanks(copy, end);
    return bytes[after] === 0x28 ? closingOf(copy, after) : end;
}

const isWordByte = (byte) => byte === 0x5F || (byte >= 0x30 && byte <= 0x39) || ((byte | 0x20) >= 0x61 && (byte | 0x20) <= 0x7A)
    || byte >= 0x80;

// The byte after white space and comments from `at`.
function skipBlanks(copy, at) {
    const { bytes } = copy;
    for (;;) {
        if (at < bytes.length && ' \t\r\n\f\v'.includes(String.fromCharCode(bytes[at]))) {
            ++at;
        } else if (bytes[at] === 0x2F && bytes[at + 1] === 0x2F) {
            while (at < bytes.length && bytes[at] !== 0x0A) {
                ++at;
            }
        } else if (bytes[at] === 0x2F && bytes[at + 1] === 0x2A) {
            at += 2;
            while (at < bytes.length && !(bytes[at] === 0x2A && bytes[at + 1] === 0x2F)) {
                ++at;
            }
            at += 2;
        } else {
            return at;
        }
    }
}

// The byte after the bracket that closes the one at `at`, past strings,
// characters (not a digit separator, 1'000) and comments.
function closingOf(copy, at) {
    const { bytes } = copy;
    let depth = 0;
    for (let i = at; i < bytes.length; ++i) {
        const c = String.fromCharCode(bytes[i]);
        if (c === '"' || (c === "'" && !isWordByte(bytes[i - 1]))) {
            for (++i; i < bytes.length && String.fromCharCode(bytes[i]) !== c; ++i) {
                i += bytes[i] === 0x5C ? 1 : 0;
            }
        } else if (c === '/' && (bytes[i + 1] === 0x2F || bytes[i + 1] === 0x2A)) {
            i = skipBlanks(copy, i) - 1;
        } else if ('([{'.includes(c)) {
            ++depth;
        } else if (')]}'.includes(c) && --depth === 0) {
            return i + 1;
        }
    }
    return bytes.length;
}

// A statement's end with its semicolon, where one follows it.
function withSemicolon(copy, to) {
    const after = skipBlanks(copy, to);
    return copy.bytes[after] === 0x3B ? after + 1 : to;
}

const typeOf = (node) => node.type?.desugaredQualType ?? node.type?.qualType ?? '';
const isReferenceType = (type) => /&\s*$/.test(type);
// Types that nothing shows: a lambda's, a variable-length array's, and a
// reference to a function, which is no object.
const isShown = (type) => !type.includes('(lambda at ') && !/\(&\)\s*\(/.test(type)
    && !/\[[^\]]*[A-Za-z_][^\]]*\]/.test(type.replace(/\(\*\)|\(&\)/g, ''));

// ---- Declarations of the file's scopes ----

// A declaration at namespace or class scope: functions, templates,
// namespaces, classes, enumerations and global variables. `path` is the
// namespaces it is in, for a global's qualified name.
function declaration(copy, node, path) {
    if (node.isImplicit || 'TemplateInstantiationPattern' in node || extent(copy, node) === null || fromMacro(node)) {
        return;
    }
    switch (node.kind) {
    case 'FunctionDecl': case 'CXXMethodDecl': case 'CXXConstructorDecl': case 'CXXDestructorDecl':
    case 'CXXConversionDecl':
        functionDefinition(copy, node, functionName(copy, node, path));
        break;
    case 'FunctionTemplateDecl': case 'ClassTemplateDecl': case 'ClassTemplatePartialSpecializationDecl':
        children(node).forEach((child) => declaration(copy, child, path));
        break;
    case 'NamespaceDecl':
        children(node).forEach((child) => declaration(copy, child, node.name === undefined ? path : [...path, node.name]));
        break;
    case 'LinkageSpecDecl': case 'FriendDecl':
        children(node).forEach((child) => declaration(copy, child, path.isClass ? path.slice(0, -1) : path));
        break;
    case 'CXXRecordDecl': case 'ClassTemplateSpecializationDecl':
        classDefinition(copy, node, path);
        break;
    case 'EnumDecl':
        if (!path.isLocal) {
            enumeration(copy, node, path.isClass === true);
        }
        break;
    case 'VarDecl': case 'DecompositionDecl':
        globalVariable(copy, node, path);
        break;
    case 'TypedefDecl':
        typedefOfRecord(copy, node, path);
        break;
    default:
        expressions(copy, node, null);
    }
}

// The name a pause gives a function: its own, or Class::name for a member
// (defined in its class, or outside it).
function functionName(copy, node, path) {
    const owner = path.isClass ? path.at(-1) : copy.classNames.get(node.parentDeclContextId);
    return owner === undefined || owner === '' ? node.name : `${owner}::${node.name}`;
}

// A global variable (or a structured binding) at namespace scope, shown at
// every pause by its qualified name. The lambdas in its initialiser are
// functions of their own.
function globalVariable(copy, node, path) {
    expressions(copy, node, null);
    // A static member defined outside its class is not a global.
    if (node.storageClass === 'extern' || path.isClass || copy.classNames.has(node.parentDeclContextId)) {
        return;
    }
    const names = node.kind === 'DecompositionDecl'
        ? children(node).filter((child) => child.kind === 'BindingDecl').map((binding) => ({ name: binding.name, type: '' }))
        : [{ name: node.name, type: typeOf(node) }];
    for (const { name, type } of names) {
        if (name !== undefined && isShown(type)) {
            copy.globals.push({ name, path: `::${[...path, name].join('::')}`, isReference: isReferenceType(type) });
        }
    }
}

// A class, struct or union of the file: its member functions, its nested
// classes and enumerations, and a __pagestep_members that lists its data
// members and bases for a pause, written before its closing brace.
function classDefinition(copy, node, path) {
    if (!node.completeDefinition) {
        return;
    }
    const classPath = Object.assign([...path, node.name ?? ''], { isClass: true, isLocal: path.isLocal });
    for (const child of children(node)) {
        if (child.kind === 'FieldDecl') {
            expressions(copy, child, null);  // a lambda in its initialiser
        } else {
            declaration(copy, child, classPath);
        }
    }
    const close = node.range.end.offset;
    if (node.name !== undefined && copy.bytes[close] === 0x7D && !copy.seen.has(close)) {
        copy.seen.add(close);
        copy.insert(close, ' public: void __pagestep_members(__pagestep::Writer& __pagestep_out,'
            + ` __pagestep::Nesting __pagestep_nesting) const { ${membersOf(node, '').join(' ')} } `);
    }
}

// The calls that list a class's data members and bases for a pause, each
// member named `${object}member`.
function membersOf(node, object) {
    const shown = [];
    for (const base of node.bases ?? []) {
        const type = base.type?.qualType ?? '';
        if (isShown(type) && !type.includes('(anonymous')) {
            shown.push(`__pagestep::member(__pagestep_out, ${JSON.stringify(type)}, static_cast<const ${type}&>(${object || '*this'}), __pagestep_nesting);`);
        }
    }
    for (const child of children(node)) {
        const isField = child.kind === 'FieldDecl' && child.name !== undefined && !child.isImplicit
            && !typeOf(child).includes('(lambda at ');
        if (isField || child.kind === 'IndirectFieldDecl') {
            const how = child.isBitfield ? 'bitField' : isReferenceType(typeOf(child)) ? 'memberReference' : 'member';
            shown.push(`__pagestep::${how}(__pagestep_out, ${JSON.stringify(child.name)}, ${object}${child.name}, __pagestep_nesting);`);
        }
    }
    return shown;
}

// typedef struct { ... } Point;: a class with no name of its own, shown by
// a __pagestep_members beside the typedef, which argument-dependent lookup
// finds (not within a function, where no function may be defined).
function typedefOfRecord(copy, node, path) {
    const [type] = children(node);
    const record = copy.records.get(type?.decl?.id);
    const where = extent(copy, node);
    const semicolon = where === null ? -1 : skipBlanks(copy, where.to);
    if (type?.kind !== 'RecordType' || !type.isTagOwned || record?.name !== undefined || path.isLocal || path.isClass
        || copy.bytes[semicolon] !== 0x3B) {
        return;
    }
    copy.insert(semicolon + 1, ' [[maybe_unused]] inline void __pagestep_members(__pagestep::Writer& __pagestep_out,'
        + ` __pagestep::Nesting __pagestep_nesting, const ${node.name}& __pagestep_value) {`
        + ` ${membersOf(record, '__pagestep_value.').join(' ')} }`, true);
}

// An enumeration of the file with a name: beside it, a __pagestep_enum
// that names a value (a friend, for an enumeration within a class).
function enumeration(copy, node, isInClass) {
    const enumerators = children(node).filter((child) => child.kind === 'EnumConstantDecl');
    const close = node.range.end.offset;
    if (node.name === undefined || enumerators.length === 0 || copy.bytes[close] !== 0x7D) {
        return;
    }
    let semicolon = skipBlanks(copy, close + 1);
    while (semicolon < copy.bytes.length && copy.bytes[semicolon] !== 0x3B) {
        semicolon = ')]}'.includes(String.fromCharCode(copy.bytes[semicolon])) ? copy.bytes.length
            : '([{'.includes(String.fromCharCode(copy.bytes[semicolon])) ? closingOf(copy, semicolon) : semicolon + 1;
    }
    if (semicolon >= copy.bytes.length || copy.seen.has(semicolon)) {
        return;
    }
    copy.seen.add(semicolon);
    const type = node.name;
    const tests = enumerators.map(({ name }) => {
        const shown = node.scopedEnumTag === undefined ? name : `${type}::${name}`;
        return ` if (__pagestep_value == ${type}::${name}) { return ${JSON.stringify(shown)}; }`;
    });
    copy.insert(semicolon + 1, ` ${isInClass ? 'friend' : '[[maybe_unused]] inline'} const char* __pagestep_enum(${type} __pagestep_value) {${tests.join('')} return nullptr; }`, true);
}

// ---- Functions ----

// What a function has while its body is instrumented: its variables'
// slots, in scope now and at most, and whether it has jumps.
class Scope {
    constructor(readOnly, bitFields) {
        this.count = 0;
        this.most = 0;
        this.hasJumps = false;
        this.readOnly = readOnly;  // the ids of variables that are only read
        this.bitFields = bitFields;
    }

    // A slot for each variable, as it comes into scope.
    add(names) {
        const slots = names.map((variable) => ({ ...variable, slot: this.count++ }));
        this.most = Math.max(this.most, this.count);
        return slots;
    }
}

// The calls that give variables their slots, as statements.
const registered = (slots) => slots.map((slot) => ` ${slotCall(slot)};`).join('');
const slotCall = ({ name, slot, how }) => `__pagestep_${how}(__pagestep_f, ${slot}, ${JSON.stringify(name)}, ${name})`;

// The variables that a declaration declares, each with how it is shown;
// those that nothing can show (a lambda, a variable-length array, a
// binding to a bit-field, which has no address) are left out.
function declared(node, scope) {
    const variables = [];
    for (const child of node.kind === 'DeclStmt' ? children(node) : [node]) {
        if (child.kind === 'VarDecl' && child.name !== undefined && child.storageClass !== 'extern'
            && isShown(typeOf(child))) {
            variables.push({ name: child.name, how: howShown(child, scope) });
        } else if (child.kind === 'DecompositionDecl') {
            for (const binding of children(child).filter((part) => part.kind === 'BindingDecl')) {
                if (!scope.bitFields.has(children(binding)[0]?.referencedMemberDecl)) {
                    variables.push({ name: binding.name, how: 'var' });
                }
            }
        }
    }
    return variables;
}

// How a variable's slot is filled: a reference by what it refers to
// (`ref`); a number, character or pointer that the function only reads
// by a copy of its value (`val`), which leaves the variable to the
// compiler; anything else by its address (`var`).
function howShown(variable, scope) {
    const type = typeOf(variable);
    if (isReferenceType(type)) {
        return 'ref';
    }
    const isScalar = /^(const )?((un)?signed )?(bool|char|char8_t|char16_t|char32_t|wchar_t|short|int|long|long long|float|double)( int)?$/
        .test(type) || /\*\s*(const)?$/.test(type);
    return isScalar && scope.readOnly.has(variable.id) ? 'val' : 'var';
}

// The ids of the variables that a function (with its lambdas) only ever
// reads: each use of them is an lvalue read as a value.
function readOnly(node, body) {
    const uses = new Map();  // id: whether every use so far reads it
    const visit = (part, parent) => {
        if (part.kind === 'DeclRefExpr' && part.referencedDecl !== undefined) {
            const isRead = parent?.kind === 'ImplicitCastExpr' && parent.castKind === 'LValueToRValue';
            uses.set(part.referencedDecl.id, (uses.get(part.referencedDecl.id) ?? true) && isRead);
        }
        children(part).forEach((child) => visit(child, part));
    };
    visit(body, null);
    return new Set([...uses].filter(([, isRead]) => isRead).map(([id]) => id));
}

// A function, member function, constructor, operator or lambda with a
// body in the file: a __pagestep_frame after its opening brace, its
// parameters (and `this`) in their slots, then each statement of the body.
function functionDefinition(copy, node, name, lambdaBody = null) {
    const body = lambdaBody ?? children(node).find((child) => child.kind === 'CompoundStmt');
    const where = body === undefined ? null : extent(copy, body);
    // A body that is not written as a block (`= default`, a function-try-block) is left as it is.
    if (where === null || copy.bytes[where.from] !== 0x7B || fromMacro(body) || copy.seen.has(where.from) || node.consteval
        || children(body).some((child) => child.kind === 'CoroutineBodyStmt')) {
        return;
    }
    copy.seen.add(where.from);
    const scope = new Scope(readOnly(node, body), copy.bitFields);
    const parameters = children(node).filter((child) => child.kind === 'ParmVarDecl' && child.name !== undefined
        && !child.isParameterPack && isShown(typeOf(child)) && !typeOf(child).includes('...'));
    const isMember = node.kind !== 'FunctionDecl' && node.storageClass !== 'static' && lambdaBody === null;
    const slots = scope.add([
        ...(isMember ? [{ name: 'this', how: 'this' }] : []),
        ...parameters.map((parameter) => ({ name: parameter.name, how: howShown(parameter, scope) })),
    ]);
    const opening = copy.insert(where.from + 1, '');  // its text once the slots are known
    block(copy, body, scope);
    const frameType = `__pagestep_frame<${scope.most}${scope.hasJumps ? ', true' : ''}>`;
    const thisSlot = slots.filter((slot) => slot.how === 'this')
        .map(({ slot }) => ` __pagestep_this(__pagestep_f, ${slot}, *this);`).join('');
    opening.text = ` ${frameType} __pagestep_f(${JSON.stringify(name)});${thisSlot}${registered(slots.filter((slot) => slot.how !== 'this'))}`;
}

// The lambdas within an expression (or a declaration's initialiser), each
// a function of its own, named "lambda"; and the subscripts on each line.
function expressions(copy, node, scope) {
    for (const child of children(node)) {
        if (child.kind === 'LambdaExpr') {
            const closure = children(child).find((part) => part.kind === 'CXXRecordDecl');
            const call = children(closure).map((member) => (member.kind === 'FunctionTemplateDecl'
                ? children(member).find((part) => part.kind === 'CXXMethodDecl') : member))
                .find((member) => member?.kind === 'CXXMethodDecl' && member.name === 'operator()');
            functionDefinition(copy, call ?? child, 'lambda', children(child).at(-1));
        } else if (child.kind === 'ArraySubscriptExpr' || (child.kind === 'CXXOperatorCallExpr' && isSubscript(child))) {
            subscript(copy, child);
            expressions(copy, child, scope);
        } else if (child.kind !== 'CXXRecordDecl') {
            expressions(copy, child, scope);
        }
    }
}

// ---- Statements ----

// The statements of a block (a function's body, a compound statement, a
// switch's body with its case labels): a step before each, unless it is
// on the line of the step before it, or comes from the same use of a
// macro. The block's own variables leave scope with it.
function block(copy, node, scope) {
    const outer = scope.count;
    let previous = { line: null, to: 0 };
    for (const child of children(node)) {
        previous = statement(copy, child, scope, previous);
    }
    scope.count = outer;
}

// One statement of a block; gives the line and start of its step, for the
// statements after it.
function statement(copy, node, scope, previous) {
    if (node.kind === 'NullStmt' || node.kind === undefined) {
        return previous;
    }
    const where = extent(copy, node);
    if (where === null) {
        return previous;
    }
    const line = copy.lineOf(where.from);
    const count = scope.count;  // the statement's own variables come into scope after it
    const step = () => copy.insert(where.from, `__pagestep_line(__pagestep_f, ${line}, ${count}); `);
    if (where.from < previous.to) {
        // Its macro began in the statement before it (a macro of several
        // statements under an if): a step there would be under the if.
        return previous;
    }
    if (fromMacro(node)) {
        // It comes from a macro: one step before the macro's name.
        if (line !== previous.line) {
            step();
        }
        return { line, to: where.to };
    }
    const steps = line !== previous.line;
    const kind = statementKinds[node.kind];
    if (kind === undefined) {
        if (steps) {
            step();
        }
        expressions(copy, node, scope);
        return { line, to: where.to };
    }
    // A label gives what the statement after it gave.
    const after = kind(copy, node, scope, steps ? step : () => {}, line);
    return { line: after?.line ?? line, to: where.to };
}

// The statements that are rewritten, each by a function of its own; any
// other (an expression, return, break, continue, throw) has a step before
// it.
const statementKinds = {
    CompoundStmt: (copy, node, scope) => block(copy, node, scope),
    DeclStmt: declarationStatement,
    IfStmt: ifStatement,
    ForStmt: forStatement,
    CXXForRangeStmt: rangeForStatement,
    WhileStmt: whileStatement,
    DoStmt: doStatement,
    SwitchStmt: switchStatement,
    CaseStmt: caseLabel,
    DefaultStmt: caseLabel,
    LabelStmt: label,
    GotoStmt: gotoStatement,
    CXXTryStmt: tryStatement,
    AttributedStmt: attributedStatement,
};

// `int total = 0, k;`, `auto [key, value] = entry;`, `static int calls;`:
// a step before it, and its variables' slots after its semicolon. The
// lambdas in its initialisers are functions, and a class declared in a
// function has its members and member functions.
function declarationStatement(copy, node, scope, step) {
    const variables = declared(node, scope);
    for (const child of children(node)) {
        if (child.kind === 'CXXRecordDecl') {
            classDefinition(copy, child, Object.assign([], { isLocal: true }));
        } else {
            expressions(copy, child, scope);
        }
    }
    if (!children(node).some((child) => child.kind === 'VarDecl' || child.kind === 'DecompositionDecl')) {
        return;
    }
    step();
    const end = extent(copy, node).to;
    copy.insert(end, registered(scope.add(variables)), true);
}

// The statement under an if, else, for, while or do, or a case label's
// group: a block keeps its own; another is put in braces with its step,
// and `slots` (the loop's or condition's variables) at their start. One
// that begins in a macro is left as it is and not paused in: a macro of
// several statements stays under its if.
function substatement(copy, node, scope, slots = []) {
    if (node.kind === 'CompoundStmt') {
        const where = extent(copy, node);
        if (where !== null && !fromMacro(node)) {
            copy.insert(where.from + 1, registered(slots));
            block(copy, node, scope);
        }
        return;
    }
    const where = extent(copy, node);
    if (where === null || isMacro(node.range.begin) || (node.kind === 'NullStmt' && slots.length === 0)) {
        return;
    }
    copy.insert(where.from, `{${registered(slots)} `);
    copy.insert(withSemicolon(copy, where.to), ' }', true);
    const outer = scope.count;
    statement(copy, node, scope, { line: null, to: 0 });
    scope.count = outer;
}

// if (condition) ... else ..., with an init-statement or a variable in
// its condition: a step before it; the branches are substatements, with
// the init's and the condition's variables in both.
function ifStatement(copy, node, scope, step) {
    step();
    const parts = children(node);
    const init = node.hasInit ? parts.shift() : null;
    const variable = node.hasVar ? parts.shift() : null;
    const condition = parts.shift();
    expressions(copy, { inner: [init, variable, condition].filter(Boolean) }, scope);
    const outer = scope.count;
    const slots = scope.add([...(init?.kind === 'DeclStmt' ? declared(init, scope) : []), ...(variable ? declared(variable, scope) : [])]);
    for (const branch of parts) {
        substatement(copy, branch, scope, slots);
    }
    scope.count = outer;
}

// The condition of a loop with a step in it, paused at each time round:
// `(step, (condition))`, where the condition is all in the file between
// the loop's brackets; else null.
function wrapCondition(copy, condition, text) {
    const where = condition === undefined || condition.kind === undefined ? null : extent(copy, condition);
    if (where === null) {
        return false;
    }
    const before = copy.slice(0, where.from).trimEnd().at(-1);
    const after = copy.slice(where.to, skipBlanks(copy, where.to) + 1).trimStart()[0];
    if (!['(', ';'].includes(before) || ![')', ';'].includes(after)) {
        return false;
    }
    copy.insert(where.from, `(${text}, (`);
    copy.insert(where.to, '))', true);
    return true;
}

// for (init; condition; increment) body: the step is in the condition, so
// that each time round pauses at the loop's line; without a condition, in
// an empty one. The init's variables are put in their slots by their
// initialisers (`int i = (slot, (0))`), once, or else in the condition.
function forStatement(copy, node, scope, step, line) {
    const [init, variable, condition, increment, body] = children(node);
    expressions(copy, { inner: [init, variable, condition, increment].filter((part) => part?.kind !== undefined) }, scope);
    const outer = scope.count;
    // A copy of an init's variable would be made before its initialiser.
    let slots = init?.kind === 'DeclStmt'
        ? scope.add(declared(init, scope).map((variable) => ({ ...variable, how: variable.how === 'val' ? 'var' : variable.how })))
        : [];
    if (slots.length > 0 && initialisedInPlace(copy, init, slots)) {
        slots = [];
    }
    const inCondition = [...slots.map(slotCall), `__pagestep_line(__pagestep_f, ${line}, ${scope.count})`].join(', ');
    let placed = variable?.kind === undefined && wrapCondition(copy, condition, inCondition);
    if (!placed && condition?.kind === undefined && variable?.kind === undefined) {
        // for (init;; increment): a condition of its own.
        const open = skipBlanks(copy, extent(copy, node).from + 3);
        const header = copy.slice(open, closingOf(copy, open));
        const firstSemicolon = semicolonsOf(header)[0];
        if (firstSemicolon !== undefined) {
            const at = open + encoder.encode(header.slice(0, firstSemicolon + 1)).length;
            copy.insert(at, ` (${inCondition}, true)`);
            placed = true;
        }
    }
    if (!placed) {
        step();
    }
    substatement(copy, body, scope, placed ? [] : slots);
    scope.count = outer;
}

// `type name = value, ...` with no `auto`: each variable put in its slot
// within its own initialiser, where it is in scope; else false.
function initialisedInPlace(copy, declaration, slots) {
    const variables = children(declaration);
    const wrapped = variables.map((variable) => {
        const value = children(variable)[0];
        const where = extent(copy, variable);
        const valueWhere = value === undefined ? null : extent(copy, value);
        const isPlain = variable.kind === 'VarDecl' && variable.init === 'c' && value?.kind !== 'InitListExpr'
            && where !== null && valueWhere !== null && !/\bauto\b/.test(copy.slice(where.from, variable.loc.offset));
        return isPlain ? { variable, valueWhere } : null;
    });
    if (wrapped.includes(null) || wrapped.length !== slots.length) {
        return false;
    }
    wrapped.forEach(({ valueWhere }, index) => {
        copy.insert(valueWhere.from, `(${slotCall(slots[index])}, (`);
        copy.insert(valueWhere.to, '))', true);
    });
    return true;
}

// The places of the semicolons of a for loop's header, outside brackets.
function semicolonsOf(header) {
    const places = [];
    let depth = 0;
    for (let i = 0; i < header.length; ++i) {
        depth += '([{'.includes(header[i]) ? 1 : ')]}'.includes(header[i]) ? -1 : 0;
        if (header[i] === ';' && depth === 1) {
            places.push(i);
        }
    }
    return places;
}

// for (declaration : range) body, with an init-statement or not: a step
// before the loop, and the loop's variables (or structured bindings) in
// their slots at the body's start.
function rangeForStatement(copy, node, scope, step) {
    step();
    const parts = children(node);
    const body = parts.at(-1);
    const variable = parts.at(-2);
    expressions(copy, { inner: [parts[0], parts[1]].filter((part) => part?.kind !== undefined) }, scope);
    const outer = scope.count;
    const slots = scope.add([...(parts[0]?.kind === 'DeclStmt' ? declared(parts[0], scope) : []), ...declared(variable, scope)]);
    substatement(copy, body, scope, slots);
    scope.count = outer;
}

// while (condition) body: the step is in the condition; with a variable
// declared there, before the loop, and the variable in its slot in the
// body.
function whileStatement(copy, node, scope, step, line) {
    const parts = children(node);
    const variable = node.hasVar ? parts.shift() : null;
    const [condition, body] = parts;
    expressions(copy, { inner: [variable, condition].filter(Boolean) }, scope);
    const outer = scope.count;
    const slots = variable === null ? [] : scope.add(declared(variable, scope));
    if (variable !== null || !wrapCondition(copy, condition, `__pagestep_line(__pagestep_f, ${line}, ${outer})`)) {
        step();
    }
    substatement(copy, body, scope, slots);
    scope.count = outer;
}

// do body while (condition);: a step before it, and one in the condition,
// at the condition's line.
function doStatement(copy, node, scope, step) {
    step();
    const [body, condition] = children(node);
    substatement(copy, body, scope);
    const where = extent(copy, condition);
    if (where !== null) {
        wrapCondition(copy, condition, `__pagestep_line(__pagestep_f, ${copy.lineOf(where.from)}, ${scope.count})`);
    }
    expressions(copy, { inner: [condition] }, scope);
}

// switch (condition) { case ...: ... }: a step before it; its body's
// statements as a block's, each case label followed by a step. A jump to
// a label may pass a declaration: the frame starts with its slots empty.
function switchStatement(copy, node, scope, step) {
    step();
    scope.hasJumps = true;
    const parts = children(node);
    const body = parts.at(-1);
    expressions(copy, { inner: parts.slice(0, -1) }, scope);
    if (body.kind === 'CompoundStmt' && !fromMacro(body)) {
        block(copy, body, scope);
    } else {
        substatement(copy, body, scope);
    }
}

// case value: statement, default: statement: the statement after the label
// has its step after the colon, where the jump lands.
function caseLabel(copy, node, scope) {
    const inner = children(node).at(-1);
    return inner === undefined ? undefined : statement(copy, inner, scope, { line: null, to: 0 });
}

// name: statement: the step after the label, where a goto lands.
function label(copy, node, scope) {
    scope.hasJumps = true;
    return caseLabel(copy, node, scope);
}

// goto name;: a step before it; the function has jumps.
function gotoStatement(copy, node, scope, step) {
    scope.hasJumps = true;
    step();
}

// try { ... } catch (declaration) { ... }: the try block's statements, and
// each handler's, with the caught exception in its slot.
function tryStatement(copy, node, scope) {
    for (const part of children(node)) {
        if (part.kind === 'CompoundStmt') {
            block(copy, part, scope);
        } else if (part.kind === 'CXXCatchStmt') {
            const [exception, handler] = children(part).length === 2 ? children(part) : [null, children(part)[0]];
            const outer = scope.count;
            const slots = exception === null ? [] : scope.add(declared(exception, scope));
            substatement(copy, handler, scope, slots);
            scope.count = outer;
        }
    }
}

// [[likely]] statement, [[fallthrough]];: the step before the attribute;
// the statement within is rewritten as it would be alone.
function attributedStatement(copy, node, scope, step, line) {
    const inner = children(node).at(-1);
    if (inner?.kind === 'NullStmt') {
        return;  // [[fallthrough]]; stands right before its label
    }
    step();
    if (inner !== undefined) {
        statement(copy, inner, scope, { line, to: 0 });
    }
}

// ---- Subscripts ----

const isSubscript = (node) => children(node)[0]?.inner?.[0]?.referencedDecl?.name === 'operator[]';
const peeled = (node) => (['ImplicitCastExpr', 'ParenExpr', 'MaterializeTemporaryExpr', 'CXXBindTemporaryExpr',
    'ExprWithCleanups'].includes(node?.kind) ? peeled(children(node)[0]) : node);

// a[i], a[i + 1], sales[salesPerson][product], v[k - 2]: where each index is
// a variable, a variable plus or minus a constant, or a constant, and one
// at least is a variable, the array's text and the indexes, for the
// line where it stands.
function subscript(copy, node) {
    const indexes = [];
    let base = node;
    while (base.kind === 'ArraySubscriptExpr' || (base.kind === 'CXXOperatorCallExpr' && isSubscript(base))) {
        const [array, index] = base.kind === 'ArraySubscriptExpr' ? children(base) : children(base).slice(1);
        indexes.unshift(indexOf(index));
        base = peeled(array);
        if (base !== undefined) {
            base.isChained = true;
        }
    }
    const where = extent(copy, node);
    const arrayWhere = base === undefined ? null : extent(copy, base);
    if (node.isChained || where === null || arrayWhere === null || fromMacro(node) || indexes.includes(null)
        || !indexes.some((index) => 'variable' in index)) {
        return;
    }
    const line = copy.lineOf(where.from);
    const text = JSON.stringify({
        text: copy.slice(where.from, where.to), array: copy.slice(arrayWhere.from, arrayWhere.to), indexes,
    });
    if (!copy.subscripts.has(line)) {
        copy.subscripts.set(line, new Set());
    }
    copy.subscripts.get(line).add(text);
}

// An index as { variable, offset }, { offset } for a constant, or null.
function indexOf(node) {
    const index = peeled(node);
    const variableOf = (part) => (part?.kind === 'DeclRefExpr'
        && ['VarDecl', 'ParmVarDecl', 'BindingDecl'].includes(part.referencedDecl?.kind) ? part.referencedDecl.name : null);
    const constantOf = (part) => (part?.kind === 'IntegerLiteral' ? Number(part.value) : null);
    if (variableOf(index) !== null) {
        return { variable: variableOf(index), offset: 0 };
    }
    if (constantOf(index) !== null) {
        return { offset: constantOf(index) };
    }
    if (index?.kind === 'BinaryOperator' && (index.opcode === '+' || index.opcode === '-')) {
        const [left, right] = children(index).map(peeled);
        const sign = index.opcode === '+' ? 1 : -1;
        if (variableOf(left) !== null && constantOf(right) !== null) {
            return { variable: variableOf(left), offset: sign * constantOf(right) };
        }
        if (index.opcode === '+' && constantOf(left) !== null && variableOf(right) !== null) {
            return { variable: variableOf(right), offset: constantOf(left) };
        }
    }
    return null;
}
