// The copy of a program's file that the page steps through: from the
// file's syntax tree (@lezer/cpp, the editor's parser), a call of
// pagestep::line(N) before each statement of its functions, N being the
// statement's line; a pagestep::Frame at the start of each function; and a
// pagestep::Watch for each parameter and variable, made where it is
// declared, so that it leaves the list of variables when its block ends
// (step.h has them); beside each struct a list of its members, and beside
// each enumeration the names of its values. Nothing is added but on the lines where it belongs:
// the copy keeps the file's lines, and its diagnostics point at them.
// The build makes the copies of the programs with it (stepcopy.mjs), and
// the page the copy of a changed program.
import { parser } from '@lezer/cpp';

const statements = new Set(['ExpressionStatement', 'Declaration', 'ReturnStatement', 'IfStatement',
    'ForStatement', 'ForRangeLoop', 'WhileStatement', 'DoStatement', 'SwitchStatement', 'BreakStatement',
    'ContinueStatement', 'GotoStatement', 'ThrowStatement', 'TryStatement']);
const declarators = new Set(['InitDeclarator', 'PointerDeclarator', 'ReferenceDeclarator', 'ArrayDeclarator',
    'ParenthesizedDeclarator']);

const children = (node) => {
    const list = [];
    for (let child = node.firstChild; child !== null; child = child.nextSibling) {
        list.push(child);
    }
    return list;
};

// The name that a declarator declares, or null (a function's declarator,
// a structured binding).
function declaredName(node, text) {
    if (node.name === 'Identifier' || node.name === 'FieldIdentifier') {
        return text.slice(node.from, node.to);
    }
    if (!declarators.has(node.name)) {
        return null;
    }
    for (const child of children(node)) {
        if (child.name === 'Identifier' || child.name === 'FieldIdentifier' || declarators.has(child.name)) {
            return declaredName(child, text);
        }
    }
    return null;
}

// The names declared by a declaration (or a parameter, or a field), with
// whether one is initialised by a lambda, which has nothing to show.
function namesOf(node, text) {
    const names = [];
    for (const child of children(node)) {
        if (child.name === 'InitDeclarator' && child.getChild('LambdaExpression') !== null) {
            continue;
        }
        if (child.name === 'FunctionDeclarator') {
            return [];
        }
        const name = declaredName(child, text);
        if (name !== null) {
            names.push(name);
        }
    }
    return names;
}

// `Type name{}` as the parser reads it: a function with an empty body and
// no parameters, followed by an empty statement. Gives the name, or null.
function bracedDeclaration(node, text) {
    const body = node.getChild('CompoundStatement');
    const name = node.getChild('Identifier');
    const isEmpty = body !== null && text.slice(body.from, body.to).replace(/\s/g, '') === '{}';
    const after = node.nextSibling;
    const isDeclaration = isEmpty && name !== null && node.getChild('FunctionDeclarator') === null
        && after !== null && text.slice(after.from, after.to) === ';';
    return isDeclaration ? text.slice(name.from, name.to) : null;
}

// Gives { text, edits }: the copy, and each insertion as { at, text } in
// the file's own positions, in order, for originalColumn().
export function instrument(source) {
    const tree = parser.parse(source);
    const lineStarts = [0];
    for (let i = source.indexOf('\n'); i >= 0; i = source.indexOf('\n', i + 1)) {
        lineStarts.push(i + 1);
    }
    const lineOf = (position) => {
        let low = 0;
        let high = lineStarts.length - 1;
        while (low < high) {
            const middle = Math.ceil((low + high) / 2);
            if (lineStarts[middle] <= position) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low + 1;
    };
    const slice = (node) => source.slice(node.from, node.to);

    // Insertions: at a position, closing braces go first, the inner one
    // before the outer; then the rest, outer before inner.
    const edits = [];
    let order = 0;
    const insert = (at, text, closing = false) => edits.push({ at, text, closing, order: ++order });
    let watchCount = 0;
    const watches = (names) => names.map((name) =>
        ` const auto pagestep_watch_${++watchCount} = ::pagestep::watch(${JSON.stringify(name)}, ${name});`).join('');
    const step = (line, extra = '') => `::pagestep::line(${line}${extra})`;

    // A statement: a step before it, or in its condition for a loop that
    // comes back to it; a statement that is not a block's own is put in
    // braces with its step.
    function visitStatement(node, inBlock, previousLine) {
        if (node.name === 'CompoundStatement') {
            visitBlock(node);
            return null;
        }
        if (!statements.has(node.name)) {
            visitExpressions(node);
            return null;
        }
        const line = lineOf(node.from);
        if (!inBlock) {
            insert(node.from, '{ ');
        }
        if (node.name === 'ForStatement') {
            visitFor(node, line);
        } else if (node.name === 'WhileStatement' || node.name === 'DoStatement') {
            if (node.name === 'DoStatement' && line !== previousLine) {
                insert(node.from, `${step(line)}; `);
            }
            const condition = node.getChild('ConditionClause');
            const expression = condition?.firstChild?.nextSibling;
            if (expression && expression.name !== 'Declaration' && condition.lastChild.name === ')') {
                insert(expression.from, `(${step(lineOf(condition.from))}, (`);
                insert(expression.to, '))', true);
            }
        } else if (line !== previousLine || !inBlock) {
            insert(node.from, `${step(line)}; `);
        }
        // A for loop's init is not a statement of its own: only its body.
        const isFor = node.name === 'ForStatement' || node.name === 'ForRangeLoop';
        for (const child of children(node)) {
            const isBody = isFor ? child === node.lastChild : statements.has(child.name);
            if (child.name === 'CompoundStatement' || isBody) {
                visitStatement(child, false, null);
            } else if (child.name === 'CaseStatement') {
                visitBlock(child);
            } else {
                visitExpressions(child);
            }
        }
        if (node.name === 'ForRangeLoop') {
            const body = node.lastChild;
            const names = namesOf(node, source).slice(0, 1);
            if (body.name === 'CompoundStatement' && names.length > 0) {
                insert(body.from + 1, watches(names));
            }
        }
        if (!inBlock) {
            insert(node.to, ' }', true);
        } else if (node.name === 'Declaration') {
            insert(node.to, watches(namesOf(node, source)));
        }
        return line;
    }

    // for (init; condition; update): the step is in the condition, with the
    // variables of init watched for it, and in the body for the rest.
    function visitFor(node, line) {
        const parts = children(node);
        const open = parts.find((child) => child.name === '(');
        const close = parts.findLast((child) => child.name === ')');
        if (open === undefined || close === undefined) {
            return;
        }
        const init = open.nextSibling;
        const initNames = init?.name === 'Declaration' ? namesOf(init, source) : [];
        // The condition runs from after init's ';' to the next ';' outside
        // brackets.
        let start = init?.name === 'Declaration' || init?.name === 'ExpressionStatement' ? init.to : open.to;
        if (start === open.to) {
            start = source.indexOf(';', open.to) + 1;
        }
        let depth = 0;
        let end = start;
        for (; end < close.from; ++end) {
            const c = source[end];
            depth += '([{'.includes(c) ? 1 : ')]}'.includes(c) ? -1 : 0;
            if (c === ';' && depth === 0) {
                break;
            }
        }
        const condition = source.slice(start, end);
        const watched = initNames.map((name) => `, ::pagestep::watch(${JSON.stringify(name)}, ${name})`).join('');
        if (condition.trim() === '') {
            insert(start, ` (${step(line, watched)}, true)`);
        } else {
            const from = start + condition.length - condition.trimStart().length;
            const to = start + condition.trimEnd().length;
            insert(from, `(${step(line, watched)}, (`);
            insert(to, '))', true);
        }
        const body = node.lastChild;
        if (body.name === 'CompoundStatement' && initNames.length > 0) {
            insert(body.from + 1, watches(initNames));
        }
    }

    // A block's statements, and the statements after a case label.
    function visitBlock(node) {
        let previousLine = null;
        for (const child of children(node)) {
            const braced = child.name === 'FunctionDefinition' ? bracedDeclaration(child, source) : null;
            if (braced !== null) {
                const line = lineOf(child.from);
                if (line !== previousLine) {
                    insert(child.from, `${step(line)}; `);
                }
                insert(child.nextSibling.to, watches([braced]));
                previousLine = line;
            } else if (slice(child) === ';') {
                // An empty statement: nothing to step.
            } else if (child.name === 'CaseStatement') {
                visitBlock(child);
                previousLine = null;
            } else if (child.name === 'CompoundStatement' || statements.has(child.name)) {
                previousLine = visitStatement(child, true, previousLine) ?? previousLine;
            } else {
                visitExpressions(child);
            }
        }
    }

    // Lambdas within an expression are functions of their own.
    function visitExpressions(node) {
        for (const child of children(node)) {
            if (child.name === 'LambdaExpression') {
                visitFunction(child, 'lambda');
            } else {
                visitExpressions(child);
            }
        }
    }

    function visitFunction(node, name) {
        const body = node.getChild('CompoundStatement');
        const isConstant = children(node).some((child) => child.name === 'constexpr' || child.name === 'consteval');
        if (body === null || isConstant) {
            return;
        }
        const declarator = node.getChild('FunctionDeclarator') ?? node.getChild('LambdaDeclarator') ?? node;
        const parameterList = declarator.getChild('ParameterList');
        const parameters = parameterList === null ? []
            : parameterList.getChildren('ParameterDeclaration').flatMap((parameter) => namesOf(parameter, source));
        insert(body.from + 1, ` const ::pagestep::Frame pagestep_frame(${JSON.stringify(name)});${watches(parameters)}`);
        visitBlock(body);
    }

    const functionName = (node) => {
        const declarator = node.getChild('FunctionDeclarator');
        const parameters = declarator?.getChild('ParameterList');
        return declarator === null || parameters === null ? 'function'
            : source.slice(declarator.from, parameters.from).trim();
    };

    // A struct's fields, for the variables panel: a function beside it
    // that lists them (step.h's pagestep::member).
    function membersOf(node) {
        const body = node.getChild('FieldDeclarationList');
        const typeName = node.getChild('TypeIdentifier');
        if (body === null || typeName === null) {
            return;
        }
        const fields = [];
        for (const field of body.getChildren('FieldDeclaration')) {
            const isStatic = children(field).some((child) => child.name === 'static');
            if (!isStatic) {
                fields.push(...namesOf(field, source));
            }
        }
        const semicolon = source.indexOf(';', node.to);
        if (semicolon < 0 || body.getChild('AccessSpecifier') !== null) {
            return;
        }
        const members = fields.map((field) =>
            ` ::pagestep::member(pagestepRows, pagestepDepth, pagestepOwner, ${JSON.stringify(field)}, pagestepValue.${field});`)
            .join('');
        insert(semicolon + 1, ` [[maybe_unused]] inline void stepMembers(const ${slice(typeName)}& pagestepValue,`
            + ' ::pagestep::Rows& pagestepRows, int pagestepDepth, const std::string& pagestepOwner)'
            + ` {${members} }`);
    }

    // An enumeration's names, for the variables panel: a function beside
    // it that gives the name of a value (step.h's valueOf).
    function namesOfEnum(node) {
        const typeName = node.getChild('TypeIdentifier');
        const list = node.getChild('EnumeratorList');
        const semicolon = source.indexOf(';', node.to);
        if (typeName === null || list === null || semicolon < 0) {
            return;
        }
        const type = slice(typeName);
        const isScoped = children(node).some((child) => child.name === 'class' || child.name === 'struct');
        const tests = list.getChildren('Enumerator').map((enumerator) => {
            const name = slice(enumerator.getChild('Identifier'));
            return ` if (pagestepValue == ${type}::${name}) { return ${JSON.stringify(isScoped ? `${type}::${name}` : name)}; }`;
        }).join('');
        insert(semicolon + 1, ` [[maybe_unused]] inline const char* stepName(${type} pagestepValue) {${tests} return nullptr; }`);
    }

    // The file's own scopes: its functions, its structs' member functions,
    // and its globals, watched for the whole run.
    function visitScope(node) {
        for (const child of children(node)) {
            const braced = child.name === 'FunctionDefinition' ? bracedDeclaration(child, source) : null;
            if (braced !== null) {
                insert(child.nextSibling.to, watches([braced]));
            } else if (child.name === 'FunctionDefinition') {
                visitFunction(child, functionName(child));
            } else if (child.name === 'NamespaceDefinition' || child.name === 'LinkageSpecification') {
                const body = child.getChild('CompoundStatement') ?? child.getChild('DeclarationList');
                if (body !== null) {
                    visitScope(body);
                }
            } else if (child.name === 'TemplateDeclaration') {
                const definition = child.getChild('FunctionDefinition');
                if (definition !== null) {
                    visitFunction(definition, functionName(definition));
                }
            } else if (child.name === 'EnumSpecifier') {
                namesOfEnum(child);
            } else if (child.name === 'StructSpecifier' || child.name === 'ClassSpecifier') {
                if (child.name === 'StructSpecifier') {
                    membersOf(child);
                }
                const body = child.getChild('FieldDeclarationList');
                for (const member of body === null ? [] : body.getChildren('FunctionDefinition')) {
                    visitFunction(member, functionName(member));
                }
            } else if (child.name === 'Declaration') {
                const isExtern = children(child).some((part) => part.name === 'extern');
                if (!isExtern) {
                    insert(child.to, watches(namesOf(child, source)));
                }
                visitExpressions(child);
            }
        }
    }
    visitScope(tree.topNode);

    edits.sort((a, b) => a.at - b.at || (a.closing === b.closing ? (a.closing ? b.order - a.order : a.order - b.order)
        : (a.closing ? -1 : 1)));
    let text = '';
    let done = 0;
    for (const edit of edits) {
        text += source.slice(done, edit.at) + edit.text;
        done = edit.at;
    }
    text += source.slice(done);
    return { text, edits: edits.map(({ at, text: inserted }) => ({ at, length: inserted.length })) };
}

// The column in the file of a column of the copy (both counted from 1, in
// characters, as clang counts them in ASCII), on line `line`.
export function originalColumn(source, edits, line, column) {
    let lineStart = 0;
    for (let i = 1; i < line; ++i) {
        lineStart = source.indexOf('\n', lineStart) + 1;
    }
    const lineEnd = source.indexOf('\n', lineStart) < 0 ? source.length : source.indexOf('\n', lineStart);
    const at = column - 1;  // in the copy's line
    let shift = 0;
    for (const edit of edits.filter((e) => e.at >= lineStart && e.at <= lineEnd)) {
        const offset = edit.at - lineStart;
        if (at < offset + shift) {
            break;
        }
        if (at < offset + shift + edit.length) {
            return offset + 1;  // within an insertion: the statement it comes before
        }
        shift += edit.length;
    }
    return at - shift + 1;
}
